#pragma once
// Conversion of an integer field's token: an optional sign, an optional base
// prefix ($, x, X or 0x for 16, % for 2, & for 8) and digits.

#include <cstdint>

#include "textio/short_text.h"

struct IntegerParse {
    std::int32_t value;  // 0 whenever errorPosition is not 0
    int errorPosition;   // 0 for a valid token, else the 1-based index where it failed
};

IntegerParse parseInteger(ByteView token);
