#pragma once
// Decimal text of a signed 32-bit integer: "-" for a negative value, then the
// digits, most significant first, without leading zeros. At most 11 bytes.

#include <cstdint>

#include "textio/short_text.h"

ShortText<255> formatInteger(std::int32_t value);
