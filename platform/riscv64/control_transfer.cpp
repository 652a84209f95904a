#include "platform/control_transfer.h"

// riscv64: sp and s0 set, then a jump through the register.
void continueAt(std::uintptr_t instructionAddress, std::uintptr_t stackPointer, std::uintptr_t framePointer)
{
    register std::uintptr_t stack asm("t0") = stackPointer;
    register std::uintptr_t frame asm("t1") = framePointer;
    register std::uintptr_t target asm("t2") = instructionAddress;
    asm volatile(
        "mv sp, %0\n\t"
        "mv s0, %1\n\t"
        "jr %2"
        :
        : "r"(stack), "r"(frame), "r"(target)
        : "memory");
    __builtin_unreachable();
}
