#pragma once
// Hexadecimal text of a 32-bit value: always eight digits, upper-case, with
// leading zeros.

#include <cstdint>

#include "textio/short_text.h"

ShortText<8> hexText8(std::uint32_t value);
