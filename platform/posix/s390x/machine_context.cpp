#include "platform/posix/machine_context.h"

#include <ucontext.h>

namespace {

// r15 holds the stack pointer, r11 the frame pointer.
constexpr int stackRegister = 15;
constexpr int frameRegister = 11;

// FPC: the IEEE flags (invalid operation, zero division, overflow, underflow,
// inexact: byte 1) and the data-exception code (byte 2) of the last trap.
constexpr unsigned fpcFlags = 0x00F80000;
constexpr unsigned fpcDataExceptionCode = 0x0000FF00;

}  // namespace

CallFrame faultingLevel(const ucontext_t& context)
{
    return {
        static_cast<std::uintptr_t>(context.uc_mcontext.psw.addr),
        static_cast<std::uintptr_t>(context.uc_mcontext.gregs[stackRegister]),
        static_cast<std::uintptr_t>(context.uc_mcontext.gregs[frameRegister]),
    };
}

void setResumePoint(ucontext_t& context, std::uintptr_t instructionAddress, std::uintptr_t stackPointer)
{
    context.uc_mcontext.psw.addr = instructionAddress;
    context.uc_mcontext.gregs[stackRegister] = stackPointer;
}

void clearFloatingPointExceptions(ucontext_t& context)
{
    context.uc_mcontext.fpregs.fpc &= ~(fpcFlags | fpcDataExceptionCode);
}
