#include "platform/prefetch_instruction.h"

// An s390x prefetch (PFD, PFDRL) recognises no access exception: it never
// faults, so no fault is ever one.
bool isPrefetchInstruction(std::uintptr_t) { return false; }
