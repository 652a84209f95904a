#pragma once
// The constants of the real formatter. The tolerance t is a fixed 80-bit
// pattern, just below 1e-15; the three limits derived from it guard the
// formatter's comparisons with 1, 0.1 and 5, and the half units are added to
// round the last decimal. All of them are worked out once, by the compiler:
// its constant arithmetic on long double rounds each result to a 64-bit
// significand, to nearest with ties to even, exactly as the x87 unit under
// the program's control word does (the tests compare every one of them with
// the same operations done by the processor at run time).

#include "textio/digit_buffer.h"

// 0x901D7CF73AB0ACCA x 2^-113: the 64-bit significand fits, so the literal is
// exact.
constexpr long double formatTolerance() { return 0x901D7CF73AB0ACCAp-113L; }

struct FormatLimits {
    long double belowOne;    // round(1 - t)
    long double belowTenth;  // round(0.1 - t), 0.1 being the extended value nearest to it
    long double belowFive;   // round(5 - t)
};

constexpr FormatLimits formatLimits()
{
    long double t = formatTolerance();
    return {1.0L - t, 0.1L - t, 5.0L - t};
}

// Half a unit of the last of p decimals: round(0.5 / P), P being 1
// multiplied by 10 p times, each product rounded (all of them exact up to
// 10^16).
struct HalfUnits {
    long double ofDecimals[realDecimalsLimit + 1];
};

constexpr HalfUnits halfUnits()
{
    HalfUnits units{};
    long double power = 1.0L;
    for (int p = 0; p <= realDecimalsLimit; p++) {
        units.ofDecimals[p] = 0.5L / power;
        power = 10.0L * power;
    }
    return units;
}
