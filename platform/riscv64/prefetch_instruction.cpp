#include "platform/prefetch_instruction.h"

// The program holds no prefetch that could fault: a riscv64 prefetch (a
// hint in the integer instruction space) never faults, so no fault is ever
// one.
bool isPrefetchInstruction(std::uintptr_t) { return false; }
