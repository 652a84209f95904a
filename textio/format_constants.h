#pragma once
// The constants of the real formatter. The tolerance t is a fixed 80-bit
// pattern, just below 1e-15; the three limits derived from it are computed in
// extended precision and guard the formatter's comparisons with 1, 0.1 and 5.

#include <cstdint>
#include <cstring>

constexpr std::uint64_t toleranceSignificand = 0x901D7CF73AB0ACCAull;  // explicit integer bit set
constexpr std::uint16_t toleranceBiasedExponent = 16383 - 50;         // significand x 2^-113

inline long double formatTolerance()
{
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &toleranceSignificand, sizeof toleranceSignificand);
    std::memcpy(bytes + sizeof toleranceSignificand, &toleranceBiasedExponent,
                sizeof toleranceBiasedExponent);
    long double t;
    std::memcpy(&t, bytes, sizeof t);
    return t;
}

struct FormatLimits {
    long double belowOne;    // round(1 - t)
    long double belowTenth;  // round(0.1 - t), 0.1 being the extended value nearest to it
    long double belowFive;   // round(5 - t)
};

inline FormatLimits formatLimits()
{
    long double t = formatTolerance();
    return {1.0L - t, 0.1L - t, 5.0L - t};
}
