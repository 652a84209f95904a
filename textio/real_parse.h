#pragma once
// Conversion of a real field's token: an optional sign, digits with an
// optional decimal point, and an optional exponent. Every step is one rounded
// extended-precision operation; a power of ten beyond the extended range
// raises the processor's overflow exception while it is built.

#include "extended/extended_real.h"
#include "textio/short_text.h"

struct RealParse {
    ExtendedReal value;  // 0 whenever errorPosition is not 0
    int errorPosition;  // 0 for a valid token, else the 1-based index where it failed
};

RealParse parseReal(ByteView token);
