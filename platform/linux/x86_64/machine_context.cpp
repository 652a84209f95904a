/*
 * Reads and edits the x86_64 register state saved for a signal; the kernel reloads it when the
 * handler returns.
 */
#include "platform/posix/machine_context.h"

#include "platform/x86/exception_flags.h"

CallFrame faultingLevel(const ucontext_t& context, const siginfo_t&)
{
    const greg_t* registers = context.uc_mcontext.gregs;
    return {
        static_cast<std::uintptr_t>(registers[REG_RIP]),
        static_cast<std::uintptr_t>(registers[REG_RSP]),
        static_cast<std::uintptr_t>(registers[REG_RBP]),
    };
}

// Only rip and rsp change; rbp keeps its value from the signal.
void setResumePoint(ucontext_t& context, std::uintptr_t instructionAddress, std::uintptr_t stackPointer)
{
    context.uc_mcontext.gregs[REG_RIP] = static_cast<greg_t>(instructionAddress);
    context.uc_mcontext.gregs[REG_RSP] = static_cast<greg_t>(stackPointer);
}

// Works on the saved copy, since flags cleared in the live registers would be overwritten by the
// reload on return.
void clearFloatingPointExceptions(ucontext_t& context)
{
    if (context.uc_mcontext.fpregs == nullptr) return;
    context.uc_mcontext.fpregs->swd = withoutX87Exceptions(context.uc_mcontext.fpregs->swd);
    context.uc_mcontext.fpregs->mxcsr = withoutSseExceptions(context.uc_mcontext.fpregs->mxcsr);
}
