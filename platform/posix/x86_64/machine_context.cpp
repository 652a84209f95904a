/*
 * Reads and changes the x86-64 registers saved in a signal's context. Changes take effect when the
 * handler returns and the kernel reloads the registers from it.
 */
#include "platform/posix/machine_context.h"

namespace {

// x87 status word: the six exception flags, stack fault, error summary, busy.
constexpr unsigned short x87ExceptionBits = 0x80FF;
// MXCSR: the six exception flags.
constexpr unsigned mxcsrExceptionFlags = 0x3F;

}  // namespace

CallFrame faultingLevel(const ucontext_t& context, const siginfo_t&)
{
    const greg_t* registers = context.uc_mcontext.gregs;
    return {
        static_cast<std::uintptr_t>(registers[REG_RIP]),
        static_cast<std::uintptr_t>(registers[REG_RSP]),
        static_cast<std::uintptr_t>(registers[REG_RBP]),
    };
}

void setResumePoint(ucontext_t& context, std::uintptr_t instructionAddress, std::uintptr_t stackPointer)
{
    context.uc_mcontext.gregs[REG_RIP] = static_cast<greg_t>(instructionAddress);
    context.uc_mcontext.gregs[REG_RSP] = static_cast<greg_t>(stackPointer);
}

void clearFloatingPointExceptions(ucontext_t& context)
{
    // Without a saved floating-point state there is nothing to clear.
    if (context.uc_mcontext.fpregs == nullptr) return;
    // Condition codes and the register stack top survive: 0xB884 becomes 0x3800.
    context.uc_mcontext.fpregs->swd &= static_cast<unsigned short>(~x87ExceptionBits);
    // Exception masks and rounding mode stay, so 0x1F81 becomes 0x1F80.
    context.uc_mcontext.fpregs->mxcsr &= ~mxcsrExceptionFlags;
}
