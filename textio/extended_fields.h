#pragma once
// The fields of an extended-precision value, taken from its 80 bits: the
// sign, and the magnitude as the biased exponent without the sign bit and the
// significand with its integer bit.

#include <cstdint>

#include "extended/extended_bits.h"
#include "extended/extended_real.h"

struct ExtendedMagnitude {
    std::uint16_t biasedExponent;
    std::uint64_t significand;
};

struct ExtendedFields {
    bool negative;
    ExtendedMagnitude magnitude;
};

// The value is taken by reference and read where it stands.
inline ExtendedFields decodeExtended(const ExtendedReal& x)
{
    ExtendedBits bits = x.bits();
    return {(bits.signAndExponent & extendedSignBit) != 0,
            {static_cast<std::uint16_t>(bits.signAndExponent & extendedExponentMask), bits.significand}};
}
