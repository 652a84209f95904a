#pragma once
// The 128-bit integer that holds a significand with every bit an operation
// gives before it is rounded, and the two shifts the operations need.

#include <bit>
#include <cstdint>

namespace softwareExtended {

__extension__ typedef unsigned __int128 WideSignificand;

constexpr WideSignificand wideOf(std::uint64_t high, std::uint64_t low)
{
    return (static_cast<WideSignificand>(high) << 64) | low;
}

constexpr std::uint64_t highHalf(WideSignificand w) { return static_cast<std::uint64_t>(w >> 64); }
constexpr std::uint64_t lowHalf(WideSignificand w) { return static_cast<std::uint64_t>(w); }

constexpr int leadingZeros(WideSignificand w)
{
    std::uint64_t high = highHalf(w);
    return high != 0 ? std::countl_zero(high) : 64 + std::countl_zero(lowHalf(w));
}

// w shifted right by count, any bit shifted out kept in the lowest bit (so
// that rounding still sees that something was dropped).
constexpr WideSignificand shiftRightSticky(WideSignificand w, std::int32_t count)
{
    if (count <= 0) return w;
    if (count >= 128) return w != 0 ? 1 : 0;
    WideSignificand dropped = w << (128 - count);
    return (w >> count) | (dropped != 0 ? 1 : 0);
}

}  // namespace softwareExtended
