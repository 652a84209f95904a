#pragma once
// Conversion of a real field's token: an optional sign, digits with an
// optional decimal point, and an optional exponent. Every step is one rounded
// extended-precision operation; a power of ten beyond the extended range
// raises the processor's overflow exception while it is built.
//
// Written once over any ExtendedRealType (real_parse_steps.h) and built for
// every implementation there is: SoftwareExtendedReal everywhere,
// X87ExtendedReal on x86 as well. The program's own is ExtendedReal, taken
// when no type is named.

#include "extended/extended_real.h"
#include "textio/short_text.h"

template <typename Real>
struct RealParseOf {
    Real value;         // 0 whenever errorPosition is not 0
    int errorPosition;  // 0 for a valid token, else the 1-based index where it failed
};

using RealParse = RealParseOf<extended::ExtendedReal>;

template <extended::ExtendedRealType Real = extended::ExtendedReal>
RealParseOf<Real> parseReal(ByteView token);
