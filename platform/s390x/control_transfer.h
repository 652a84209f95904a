#pragma once
// s390x: r15 (the stack pointer) and r11 (the frame pointer) set, then a
// branch to the register.

#include <cstdint>

[[noreturn]] inline void continueAt(std::uintptr_t instructionAddress, std::uintptr_t stackPointer,
                                    std::uintptr_t framePointer)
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
