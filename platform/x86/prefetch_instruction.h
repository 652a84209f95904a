#pragma once
// The x86 prefetch instructions: 0F 0D or 0F 18, after any prefixes.

#include <cstdint>

#include "platform/prefetch_instruction.h"

constexpr int instructionWindow = 16;

// Looks at most 15 bytes: prefixes are skipped, the first byte from 00 to 0F
// decides, any other byte answers false.
bool startsWithPrefetch(const std::uint8_t (&bytes)[instructionWindow]);
