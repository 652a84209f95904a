#include "platform/prefetch_instruction.h"

// An ARM prefetch (PLD) of an unmapped address is a hint the processor
// drops: it never faults, so no fault is ever one.
bool isPrefetchInstruction(std::uintptr_t) { return false; }
