#pragma once
// The 80 bits of an extended-precision value: the sign bit and the 15-bit
// biased exponent in 16 bits, the 64-bit significand with its explicit
// integer bit in 64.

#include <cstdint>

struct ExtendedBits {
    std::uint16_t signAndExponent;
    std::uint64_t significand;

    constexpr bool operator==(const ExtendedBits&) const = default;
};

constexpr std::uint16_t extendedSignBit = 0x8000;
constexpr std::uint16_t extendedExponentMask = 0x7FFF;  // all ones: infinities and NaNs
constexpr int extendedExponentBias = 16383;
constexpr std::uint64_t extendedIntegerBit = std::uint64_t{1} << 63;

// The integer part of a value below 2^63 in magnitude, as a value and as an
// integer.
template <typename Real>
struct ExtendedIntegerPart {
    Real value;
    std::int64_t integer;
};
