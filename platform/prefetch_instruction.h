#pragma once
// Whether the instruction at a code address is a prefetch: a memory fault
// there is no error, and the thread runs the instruction again. An x86
// prefetch can fault on some processors (platform/x86/); on every other
// processor a prefetch never faults, so there the answer is always false
// (platform/prefetch/).

#include <cstdint>

// Reads the instruction without risking a fault; an unreadable address
// answers false.
bool isPrefetchInstruction(std::uintptr_t address);
