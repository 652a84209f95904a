#pragma once
// The constants of the real formatter. The tolerance t is a fixed 80-bit
// pattern, just below 1e-15; the three limits derived from it guard the
// formatter's comparisons with 1, 0.1 and 5, and the half units are added to
// round the last decimal. All of them are worked out once, by the compiler,
// with the constexpr operations of ExtendedReal, which round each result to a
// 64-bit significand, to nearest with ties to even, exactly as the program's
// run-time arithmetic does (the tests compare every one of them with the same
// operations done at run time).

#include "extended/extended_real.h"
#include "textio/digit_buffer.h"

// 0x901D7CF73AB0ACCA x 2^-113.
constexpr ExtendedReal formatTolerance() { return ExtendedReal::fromBits({0x3FCD, 0x901D7CF73AB0ACCA}); }

// 0.1 as the extended value nearest to it: the quotient 1 / 10, rounded once.
constexpr ExtendedReal extendedTenth() { return ExtendedReal::fromInteger(1) / ExtendedReal::fromInteger(10); }

struct FormatLimits {
    ExtendedReal belowOne;    // round(1 - t)
    ExtendedReal belowTenth;  // round(0.1 - t)
    ExtendedReal belowFive;   // round(5 - t)
};

constexpr FormatLimits formatLimits()
{
    ExtendedReal t = formatTolerance();
    return {ExtendedReal::fromInteger(1) - t, extendedTenth() - t, ExtendedReal::fromInteger(5) - t};
}

// Half a unit of the last of p decimals: round(0.5 / P), P being 1
// multiplied by 10 p times, each product rounded (all of them exact up to
// 10^16).
struct HalfUnits {
    ExtendedReal ofDecimals[realDecimalsLimit + 1];
};

constexpr HalfUnits halfUnits()
{
    const ExtendedReal half = ExtendedReal::fromInteger(1) / ExtendedReal::fromInteger(2);
    const ExtendedReal ten = ExtendedReal::fromInteger(10);
    HalfUnits units{};
    ExtendedReal power = ExtendedReal::fromInteger(1);
    for (int p = 0; p <= realDecimalsLimit; p++) {
        units.ofDecimals[p] = half / power;
        power = ten * power;
    }
    return units;
}
