#pragma once
// The digit steps of formatReal for the common magnitudes, done in exact
// integer arithmetic instead of steps of the real type, with the same results
// bit for bit. They work on the bits alone, so one build serves every
// implementation.
//
// Two ranges are taken:
// - 0 and the magnitudes from round(0.1 - t) to 9: at most one integer
//   digit and no scaling of leading zeros;
// - the magnitudes above 9 and below 10^16, but for those within a part in
//   10^11 below a power of ten: their integer digits are those of the
//   integer part, and their decimal exponent its count of digits less one
//   (the argument is in exact_real_digits.cpp).
// In both, every value that the fraction steps compute (the fraction, the sum
// with half a unit, ten times a fraction) is a multiple of 2^-124 below 16.
// Such a value is held exactly as an unsigned 128-bit count of 2^-124. The
// sum with the half unit is computed exactly and then rounded to a 64-bit
// significand, to nearest with ties to even, as the real types do;
// comparisons and cuts are exact in both. The fraction digits are the exact
// decimal digits of that sum whenever the roundings of the digit steps
// provably cannot change them (the bound is argued in exact_real_digits.cpp);
// otherwise each digit step is computed exactly and rounded in the same way,
// one after the other.

#include <cstdint>

#include "extended/extended_bits.h"
#include "textio/digit_buffer.h"

struct ExactConversion {
    bool done;     // false: the magnitude lies outside the ranges taken here
    int exponent;  // the decimal exponent e before the guard digit is looked at
};

// Appends the digits of the magnitude to the buffer (which holds the guard
// digit alone) with at most decimals (0 to 16) fraction digits, as the
// formatter's steps from the integer digits to the fraction digits do. The
// magnitude is a number: an unnormal (a non-zero exponent without the integer
// bit) is set apart by the caller beforehand.
ExactConversion convertExactMagnitude(extended::ExtendedBits magnitude, int decimals, DigitBuffer& buffer);
