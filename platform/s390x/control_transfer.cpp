#include "platform/control_transfer.h"

// s390x: r15 (the stack pointer) and r11 set, then a branch to the register.
// The walk's frame pointer of a level is the address of its caller's frame
// (platform/s390x/frame_record.cpp), which is what r11 holds in a routine's
// prologue before it is set to the routine's own frame.
void continueAt(std::uintptr_t instructionAddress, std::uintptr_t stackPointer, std::uintptr_t framePointer)
{
    register std::uintptr_t stack asm("r1") = stackPointer;
    register std::uintptr_t frame asm("r2") = framePointer;
    register std::uintptr_t target asm("r3") = instructionAddress;
    asm volatile(
        "lgr %%r15, %0\n\t"
        "lgr %%r11, %1\n\t"
        "br %2"
        :
        : "a"(stack), "a"(frame), "a"(target)
        : "memory");
    __builtin_unreachable();
}
