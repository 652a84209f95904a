#pragma once
// The library's 128-bit unsigned integer: a significand with every bit an
// operation gives before it is rounded, and the formatter's fixed-point
// counts. The compiler's own where it has one; two 64-bit halves where it
// has none (the 32-bit processors), with the same results.

#include <bit>
#include <cstdint>

#include "extended/paired_wide_integer.h"

namespace extended {

#if defined(__SIZEOF_INT128__)
__extension__ typedef unsigned __int128 WideInteger;
#else
using WideInteger = PairedWideInteger;
#endif

constexpr WideInteger wideOf(std::uint64_t high, std::uint64_t low)
{
    return (static_cast<WideInteger>(high) << 64) | low;
}

constexpr std::uint64_t highHalf(WideInteger w) { return static_cast<std::uint64_t>(w >> 64); }
constexpr std::uint64_t lowHalf(WideInteger w) { return static_cast<std::uint64_t>(w); }

// The full product of two 64-bit integers.
constexpr WideInteger productOf(std::uint64_t a, std::uint64_t b) { return static_cast<WideInteger>(a) * b; }

constexpr int leadingZeros(WideInteger w)
{
    std::uint64_t high = highHalf(w);
    return high != 0 ? std::countl_zero(high) : 64 + std::countl_zero(lowHalf(w));
}

}  // namespace extended
