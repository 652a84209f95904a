#include "platform/control_transfer.h"

// armhf: sp and fp set, then a branch to the register.
void continueAt(std::uintptr_t instructionAddress, std::uintptr_t stackPointer, std::uintptr_t framePointer)
{
    register std::uintptr_t stack asm("r0") = stackPointer;
    register std::uintptr_t frame asm("r1") = framePointer;
    register std::uintptr_t target asm("r2") = instructionAddress;
    asm volatile(
        "mov sp, %0\n\t"
        "mov fp, %1\n\t"
        "bx %2"
        :
        : "r"(stack), "r"(frame), "r"(target)
        : "memory");
    __builtin_unreachable();
}
