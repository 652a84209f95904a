#pragma once
// The integer part of a value and its fraction: truncExtended cuts toward
// zero as frndint does under rounding toward zero (the sign kept: -0.5 gives
// -0); fracExtended subtracts that cut, which is exact; cutSmall gives the
// cut of a value below 2^63 in magnitude as a 64-bit integer too, as the
// truncating store (fisttp) does, and the value loaded back from it.

#include "extended/software/extended_add.h"
#include "extended/software/extended_conversions.h"

namespace extended::software {

constexpr ExtendedBits truncExtendedBits(ExtendedBits a, ExtendedFlags& flags)
{
    UnpackedExtended ua = unpackExtended(a);
    if (ua.isNaN()) return propagateNaN(a, ua, flags);
    if (!ua.isFinite()) return a;
    flagDenormalOperand(ua, flags);
    // The bits that are integer: one for 1 <= |a| < 2, 64 from 2^63 on.
    std::int32_t integerBits = ua.exponent - extendedExponentBias + 1;
    if (integerBits <= 0) {
        flags |= precisionFlag;
        return ExtendedBits::zero(ua.sign);
    }
    int precision = integerBits < 64 ? integerBits : 64;
    return roundPackExtended({ua.sign, ua.exponent, wideOf(ua.significand, 0)}, precision,
                             RoundingDirection::towardZero, flags);
}

constexpr ExtendedBits fracExtendedBits(ExtendedBits a, ExtendedFlags& flags)
{
    return subtractExtended(a, truncExtendedBits(a, flags), flags);
}

// The integer the truncating store gives for a NaN, an infinity or a value
// beyond 64-bit integers.
constexpr std::int64_t integerIndefinite = INT64_MIN;

struct ExtendedCut {
    ExtendedBits value;
    std::int64_t integer;
};

// A zero, a denormal or a normal value below 2^63 in magnitude: the common
// case of a cut, which raises nothing that stops the program.
constexpr bool cutCannotStop(ExtendedBits a)
{
    std::uint16_t exponent = a.biasedExponent();
    return exponent == 0 || (a.integerBit() && exponent < extendedExponentBias + 63);
}

// The cut of such a value: below 1 it is +0; otherwise the value with its
// bits below the binary point cleared, which keeps its exponent.
[[gnu::always_inline]] constexpr ExtendedCut plainCut(ExtendedBits a, ExtendedFlags& flags)
{
    std::int32_t integerBits = a.biasedExponent() - extendedExponentBias + 1;
    if (integerBits <= 0) {
        if (a.significand != 0) flags |= precisionFlag;
        return {ExtendedBits::zero(false), 0};
    }
    int fractionBits = 64 - integerBits;
    std::uint64_t magnitude = a.significand >> fractionBits;
    if ((a.significand << integerBits) != 0) flags |= precisionFlag;
    auto integer = static_cast<std::int64_t>(magnitude);
    return {{a.signAndExponent, magnitude << fractionBits}, a.sign() ? -integer : integer};
}

constexpr ExtendedCut cutSmallBits(ExtendedBits a, ExtendedFlags& flags)
{
    if (cutCannotStop(a)) return plainCut(a, flags);
    // Left: 2^63 or more in magnitude, an infinity, a NaN or a pattern the
    // unit refuses. Of these only -2^63 fits, exactly (a normal value with 64
    // integer bits has no fraction); every other is invalid.
    UnpackedExtended ua = unpackExtended(a);
    bool minimum = ua.isFinite() && ua.exponent == extendedExponentBias + 63 && ua.sign &&
                   ua.significand == std::uint64_t{1} << 63;
    if (!minimum) flags |= invalidOperationFlag;
    return {extendedFromInteger(integerIndefinite), integerIndefinite};
}

}  // namespace extended::software
