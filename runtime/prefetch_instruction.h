#pragma once
// Whether the instruction at a code address is a prefetch (0F 0D or 0F 18,
// after any prefixes): a memory fault there is no error.

#include <cstdint>

constexpr int instructionWindow = 16;

// Looks at most 15 bytes: prefixes are skipped, the first byte from 00 to 0F
// decides, any other byte answers false.
bool startsWithPrefetch(const std::uint8_t (&bytes)[instructionWindow]);

// Reads the 16 bytes at the address without risking a fault; an unreadable
// address answers false.
bool isPrefetchInstruction(std::uintptr_t address);
