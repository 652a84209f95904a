#include "platform/control_transfer.h"

// aarch64: sp and x29 set, then a branch to the register.
void continueAt(std::uintptr_t instructionAddress, std::uintptr_t stackPointer, std::uintptr_t framePointer)
{
    register std::uintptr_t stack asm("x9") = stackPointer;
    register std::uintptr_t frame asm("x10") = framePointer;
    register std::uintptr_t target asm("x11") = instructionAddress;
    asm volatile(
        "mov sp, %0\n\t"
        "mov x29, %1\n\t"
        "br %2"
        :
        : "r"(stack), "r"(frame), "r"(target)
        : "memory");
    __builtin_unreachable();
}
