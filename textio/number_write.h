#pragma once
// Writing numbers to a stream, right-aligned in a field width. With an I/O
// error pending nothing happens; otherwise the codes are those of writeText.

#include <cstdint>

#include "extended/extended_real.h"
#include "textio/text_stream.h"

void writeInteger(TextStream& stream, std::int32_t value, std::int32_t width);
void writeReal(TextStream& stream, const extended::ExtendedReal& value, std::int32_t decimals, std::int32_t width);
