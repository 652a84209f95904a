#pragma once
// Cutting an extended-precision value into its integer part and its fraction.
// Both work under any rounding mode of the caller: the x87 control word is
// switched to truncation for the single rounding instruction and restored at
// once.

// The integer part of v, cut toward zero (trunc(-2.5) = -2, trunc(-0.5) = -0).
long double truncExtended(long double v);

// v - truncExtended(v); the subtraction is exact.
long double fracExtended(long double v);
