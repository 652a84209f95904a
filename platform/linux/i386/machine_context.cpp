/*
 * Reads and edits the i386 register state saved for a signal, so that changes take effect when the
 * handler returns and the kernel reloads it.
 */
#include "platform/posix/machine_context.h"

#include "platform/x86/exception_flags.h"

namespace {

// The floating-point state the kernel saves in a signal's frame: the fsave
// area, then, where the processor has fxsave (magic 0), its area with MXCSR.
struct SavedFloatingPoint {
    std::uint32_t controlWord;
    std::uint32_t statusWord;
    std::uint32_t fsaveRest[5];
    std::uint8_t registers[80];
    std::uint16_t status;
    std::uint16_t magic;
    // The fields before this fill 112 bytes; these 24 lead to MXCSR, at byte 24 of the fxsave
    // area.
    std::uint32_t fxsaveEnvironment[6];
    std::uint32_t mxcsr;
};

constexpr std::uint16_t fxsaveMagic = 0;

}  // namespace

CallFrame faultingLevel(const ucontext_t& context, const siginfo_t&)
{
    const greg_t* registers = context.uc_mcontext.gregs;
    return {
        static_cast<std::uintptr_t>(registers[REG_EIP]),
        static_cast<std::uintptr_t>(registers[REG_ESP]),
        static_cast<std::uintptr_t>(registers[REG_EBP]),
    };
}

// Leaves the saved ebp alone, so the thread resumes with the frame pointer it had at the signal.
void setResumePoint(ucontext_t& context, std::uintptr_t instructionAddress, std::uintptr_t stackPointer)
{
    context.uc_mcontext.gregs[REG_EIP] = static_cast<greg_t>(instructionAddress);
    context.uc_mcontext.gregs[REG_ESP] = static_cast<greg_t>(stackPointer);
}

void clearFloatingPointExceptions(ucontext_t& context)
{
    // A null pointer means the context carries no floating-point state, so there is nothing to
    // clear.
    if (context.uc_mcontext.fpregs == nullptr) return;
    auto* saved = reinterpret_cast<SavedFloatingPoint*>(context.uc_mcontext.fpregs);
    saved->statusWord = withoutX87Exceptions(static_cast<std::uint16_t>(saved->statusWord));
    // With another magic no fxsave area is taken to follow, and the bytes at mxcsr must stay
    // untouched.
    if (saved->magic == fxsaveMagic) saved->mxcsr = withoutSseExceptions(saved->mxcsr);
}
