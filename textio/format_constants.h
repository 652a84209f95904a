#pragma once
// The constants of the real formatter, for each implementation of the 80-bit
// real (Real). The tolerance t is a fixed 80-bit pattern, just below 1e-15;
// the three limits derived from it guard the formatter's comparisons with 1,
// 0.1 and 5, and the half units are added to round the last decimal. All of
// them are worked out once, by the compiler, with the constexpr operations of
// Real, which round each result to a 64-bit significand, to nearest with ties
// to even, exactly as the program's run-time arithmetic does (the tests
// compare every one of them with the same operations done at run time, on
// every implementation).

#include "extended/extended_bits.h"
#include "textio/digit_buffer.h"

// 0x901D7CF73AB0ACCA x 2^-113.
template <typename Real>
constexpr Real formatTolerance()
{
    return Real::fromBits({0x3FCD, 0x901D7CF73AB0ACCA});
}

// 0.1 as the extended value nearest to it: the quotient 1 / 10, rounded once.
template <typename Real>
constexpr Real extendedTenth()
{
    return Real::fromInteger(1) / Real::fromInteger(10);
}

template <typename Real>
struct FormatLimits {
    Real belowOne;    // round(1 - t)
    Real belowTenth;  // round(0.1 - t)
    Real belowFive;   // round(5 - t)
};

template <typename Real>
constexpr FormatLimits<Real> formatLimits()
{
    Real t = formatTolerance<Real>();
    return {Real::fromInteger(1) - t, extendedTenth<Real>() - t, Real::fromInteger(5) - t};
}

// Half a unit of the last of p decimals: round(0.5 / P), P being 1
// multiplied by 10 p times, each product rounded (all of them exact up to
// 10^16).
template <typename Real>
struct HalfUnits {
    Real ofDecimals[realDecimalsLimit + 1];
};

template <typename Real>
constexpr HalfUnits<Real> halfUnits()
{
    const Real half = Real::fromInteger(1) / Real::fromInteger(2);
    const Real ten = Real::fromInteger(10);
    HalfUnits<Real> units{};
    Real power = Real::fromInteger(1);
    for (int p = 0; p <= realDecimalsLimit; p++) {
        units.ofDecimals[p] = half / power;
        power = ten * power;
    }
    return units;
}
