#pragma once
// formatReal and parseReal compiled a second time with the software
// ExtendedReal, beside the x87 ones, so that one benchmark run times both.
// Each source of the copy is taken into namespace softwareCopy by a unit of
// its own (real_format.cpp, small_real_digits.cpp, real_parse.cpp here), with
// STUDENT_RECORDS_SOFTWARE_EXTENDED defined; nothing of it clashes with the
// program's own conversions.

#include <cstdint>

#include "extended/extended_bits.h"
#include "textio/short_text.h"

// The double widened exactly, then formatted.
ShortText<255> softwareFormatReal(double x, std::int32_t decimals, std::int32_t width);

struct SoftwareParse {
    ExtendedBits bits;
    int errorPosition;
};

SoftwareParse softwareParseReal(ByteView token);
