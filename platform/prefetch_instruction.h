#pragma once
// Whether the instruction at a code address is a prefetch: a memory fault
// there is no error, and the thread runs the instruction again. An x86
// prefetch can fault on some processors; an aarch64 prefetch (PRFM) never
// faults, so there the answer is always false.

#include <cstdint>

// Reads the instruction without risking a fault; an unreadable address
// answers false.
bool isPrefetchInstruction(std::uintptr_t address);
