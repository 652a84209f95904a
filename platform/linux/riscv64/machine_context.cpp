#include "platform/posix/machine_context.h"

#include <ucontext.h>

namespace {

// The general registers as the kernel saves them: the pc in the place of x0,
// then x1 (ra), x2 (sp), ..., x8 (s0, the frame pointer).
constexpr int pcSlot = 0;
constexpr int stackRegister = 2;
constexpr int frameRegister = 8;

// fflags, the accrued exception flags in fcsr: inexact, underflow, overflow,
// zero division, invalid operation.
constexpr unsigned fcsrExceptionFlags = 0x1F;

}  // namespace

CallFrame faultingLevel(const ucontext_t& context, const siginfo_t&)
{
    return {
        static_cast<std::uintptr_t>(context.uc_mcontext.__gregs[pcSlot]),
        static_cast<std::uintptr_t>(context.uc_mcontext.__gregs[stackRegister]),
        static_cast<std::uintptr_t>(context.uc_mcontext.__gregs[frameRegister]),
    };
}

void setResumePoint(ucontext_t& context, std::uintptr_t instructionAddress, std::uintptr_t stackPointer)
{
    context.uc_mcontext.__gregs[pcSlot] = instructionAddress;
    context.uc_mcontext.__gregs[stackRegister] = stackPointer;
}

// The double-precision state is what the kernel saves for a processor with
// the D extension, which the lp64d convention implies.
void clearFloatingPointExceptions(ucontext_t& context)
{
    context.uc_mcontext.__fpregs.__d.__fcsr &= ~fcsrExceptionFlags;
}
