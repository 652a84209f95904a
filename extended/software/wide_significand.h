#pragma once
// The shift that lines a significand up with another one's exponent.

#include <cstdint>

#include "extended/wide_integer.h"

namespace extended::software {

// w shifted right by count, any bit shifted out kept in the lowest bit (so
// that rounding still sees that something was dropped).
constexpr WideInteger shiftRightSticky(WideInteger w, std::int32_t count)
{
    if (count <= 0) return w;
    if (count >= 128) return w != 0 ? 1 : 0;
    WideInteger dropped = w << (128 - count);
    return (w >> count) | (dropped != 0 ? 1 : 0);
}

}  // namespace extended::software
