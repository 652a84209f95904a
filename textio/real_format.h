#pragma once
// Decimal text of an extended-precision real in fixed-point form with a given
// number of decimals, right-aligned in a width. At most 16 significant digits
// are produced; the last one is rounded by adding half a unit in extended
// precision. A value whose decimal exponent is above 35 is written in
// exponent form (" 1.000000000000000E+036"). An exponent of all ones gives
// "+Inf", "-Inf" or "Nan". An unnormal (a non-zero exponent without the
// integer bit: no double and no field read gives one, and the processor
// refuses it as an operand) gives "Nan" as well, without any arithmetic, so
// formatting never raises an invalid operation.
//
// Written once over any ExtendedRealType (real_format_steps.h) and built for
// every implementation there is: SoftwareExtendedReal everywhere,
// X87ExtendedReal on x86 as well. The program calls it with its ExtendedReal.

#include <cstdint>

#include "extended/extended_real_type.h"
#include "textio/real_format_layout.h"
#include "textio/short_text.h"

// decimals below 0 are taken as 0. The value is taken by reference, so that a
// caller's value is read where it stands, never copied in 8-byte halves
// (which would wait for the store of its 10 bytes to finish).
template <extended::ExtendedRealType Real>
ShortText<255> formatReal(const Real& x, std::int32_t decimals, std::int32_t width);
