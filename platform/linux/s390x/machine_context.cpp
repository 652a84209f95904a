#include "platform/posix/machine_context.h"

#include <csignal>
#include <ucontext.h>

namespace {

// r15 holds the stack pointer, r11 the routine's frame.
constexpr int stackRegister = 15;
constexpr int frameRegister = 11;

// FPC: the IEEE flags (invalid operation, zero division, overflow, underflow,
// inexact: byte 1) and the data-exception code (byte 2) of the last trap.
constexpr unsigned fpcFlags = 0x00F80000;
constexpr unsigned fpcDataExceptionCode = 0x0000FF00;

// The walk's frame pointer of the faulting level is the address of its
// caller's frame (platform/s390x/frame_record.cpp): the back chain at r15, in
// a routine past its prologue. A memory fault at r15's own page is a stack
// overflow in a prologue, r15 lowered into the guard gap before the back
// chain is stored: there r11 still holds the caller's frame, as the prologue
// sets it last. (r15 is the stack pointer of every routine, the C library's
// too, so its back chain can be read otherwise.)
std::uintptr_t callerFrameOfFault(const ucontext_t& context, const siginfo_t& info)
{
    constexpr std::uintptr_t pageMask = ~std::uintptr_t{0xFFF};
    auto stack = static_cast<std::uintptr_t>(context.uc_mcontext.gregs[stackRegister]);
    auto faultAddress = reinterpret_cast<std::uintptr_t>(info.si_addr);
    bool atTheStackPointer =
        (info.si_signo == SIGSEGV || info.si_signo == SIGBUS) && (faultAddress & pageMask) == (stack & pageMask);
    if (atTheStackPointer) return static_cast<std::uintptr_t>(context.uc_mcontext.gregs[frameRegister]);
    return *reinterpret_cast<const std::uintptr_t*>(stack);
}

}  // namespace

// A memory fault is nullifying: the PSW still points at the faulting
// instruction. An operation exception (SIGILL) or a divide exception (SIGFPE)
// suppresses or completes the instruction, and the PSW points past it; the
// signal's address is the instruction's own then.
CallFrame faultingLevel(const ucontext_t& context, const siginfo_t& info)
{
    auto instruction = static_cast<std::uintptr_t>(context.uc_mcontext.psw.addr);
    if (info.si_signo == SIGILL || info.si_signo == SIGFPE)
        instruction = reinterpret_cast<std::uintptr_t>(info.si_addr);
    return {
        instruction,
        static_cast<std::uintptr_t>(context.uc_mcontext.gregs[stackRegister]),
        callerFrameOfFault(context, info),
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
