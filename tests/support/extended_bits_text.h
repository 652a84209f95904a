#pragma once
// 80-bit values in test messages as "SEEE:SSSSSSSSSSSSSSSS": the sign and
// exponent field, then the significand.

#include <cstdio>
#include <ostream>

#include "extended/extended_bits.h"

// In the namespace of the bits, where GoogleTest looks for it.
namespace extended {
inline void PrintTo(const extended::ExtendedBits& bits, std::ostream* os)
{
    char text[24];
    std::snprintf(text, sizeof text, "%04X:%016llX", bits.signAndExponent,
                  static_cast<unsigned long long>(bits.significand));
    *os << text;
}
}  // namespace extended
