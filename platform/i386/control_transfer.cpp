#include "platform/control_transfer.h"

// i386: esp and ebp set, then a jump.
void continueAt(std::uintptr_t instructionAddress, std::uintptr_t stackPointer, std::uintptr_t framePointer)
{
    asm volatile(
        "movl %0, %%esp\n\t"
        "movl %1, %%ebp\n\t"
        "jmp *%2"
        :
        : "a"(stackPointer), "d"(framePointer), "c"(instructionAddress)
        : "memory");
    __builtin_unreachable();
}
