#include "platform/prefetch_instruction.h"

// The answer of every processor but the x86 family's: its prefetch
// instructions (aarch64's PRFM, armhf's PLD, riscv64's prefetch hints,
// s390x's PFD) are hints the processor drops at an unmapped address, never a
// fault, so no fault is ever one.
bool isPrefetchInstruction(std::uintptr_t) { return false; }
