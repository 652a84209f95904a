#include "platform/control_transfer.h"

// x86-64: rsp and rbp set, then a jump.
void continueAt(std::uintptr_t instructionAddress, std::uintptr_t stackPointer, std::uintptr_t framePointer)
{
    asm volatile(
        "movq %0, %%rsp\n\t"
        "movq %1, %%rbp\n\t"
        "jmp *%2"
        :
        : "a"(stackPointer), "d"(framePointer), "c"(instructionAddress)
        : "memory");
    __builtin_unreachable();
}
