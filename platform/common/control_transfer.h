#pragma once
// Sends the thread to an instruction address with the stack and frame
// pointers given, as a thread resumed by a processor exception's filter
// continues: every other register is left as it stands.

#include <cstdint>

[[noreturn]] inline void continueAt(std::uintptr_t instructionAddress, std::uintptr_t stackPointer,
                                    std::uintptr_t framePointer)
{
#if defined(__x86_64__)
    asm volatile(
        "movq %0, %%rsp\n\t"
        "movq %1, %%rbp\n\t"
        "jmp *%2"
        :
        : "a"(stackPointer), "d"(framePointer), "c"(instructionAddress)
        : "memory");
#elif defined(__aarch64__)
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
#else
#error "continueAt: no control transfer for this processor"
#endif
    __builtin_unreachable();
}
