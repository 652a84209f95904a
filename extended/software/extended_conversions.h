#pragma once
// Conversions between the extended format and the integers and doubles the
// program uses: from a 64-bit integer and from a double exactly (fild, fld),
// to a double rounded to nearest (fstp to 8 bytes), with the double's own
// exponent range and its denormals.

#include <bit>
#include <cstdint>

#include "extended/software/round_pack.h"

namespace softwareExtended {

constexpr ExtendedBits extendedFromInteger(std::int64_t integer)
{
    if (integer == 0) return extendedZero(false);
    bool sign = integer < 0;
    std::uint64_t magnitude = sign ? 0 - static_cast<std::uint64_t>(integer) : static_cast<std::uint64_t>(integer);
    int shift = std::countl_zero(magnitude);
    auto field = static_cast<std::uint16_t>(extendedExponentBias + 63 - shift);
    return {static_cast<std::uint16_t>((sign ? extendedSignBit : 0) | field), magnitude << shift};
}

// The double format: 52 fraction bits below an implicit integer bit, an
// 11-bit exponent biased by 1023.
constexpr int doubleFractionBits = 52;
constexpr std::uint64_t doubleFractionMask = (std::uint64_t{1} << doubleFractionBits) - 1;
constexpr std::int32_t doubleExponentBias = 1023;
constexpr std::int32_t doubleExponentMask = 0x7FF;
constexpr std::uint64_t doubleSignBit = std::uint64_t{1} << 63;
constexpr std::uint64_t doubleQuietBit = std::uint64_t{1} << 51;
constexpr std::uint64_t defaultDoubleNaN = 0xFFF8000000000000;
constexpr std::uint64_t doubleInfinity = static_cast<std::uint64_t>(doubleExponentMask) << doubleFractionBits;

// The double's exponent range in the extended format's bias.
constexpr std::int32_t doubleRebias = extendedExponentBias - doubleExponentBias;
constexpr ExponentRange doubleExponentRange = {1 + doubleRebias, doubleExponentMask - 1 + doubleRebias};

constexpr ExtendedBits extendedFromDoubleBits(std::uint64_t bits, ExtendedFlags& flags)
{
    bool sign = (bits & doubleSignBit) != 0;
    std::uint16_t signField = sign ? extendedSignBit : 0;
    std::int32_t field = static_cast<std::int32_t>(bits >> doubleFractionBits) & doubleExponentMask;
    std::uint64_t fraction = bits & doubleFractionMask;
    if (field == doubleExponentMask) {
        if (fraction == 0) return extendedInfinity(sign);
        if ((fraction & doubleQuietBit) == 0) flags |= invalidOperationFlag;
        std::uint64_t significand = extendedIntegerBit | extendedQuietBit | (fraction << 11);
        return {static_cast<std::uint16_t>(signField | extendedExponentMask), significand};
    }
    if (field == 0) {
        if (fraction == 0) return extendedZero(sign);
        flags |= denormalOperandFlag;
        int shift = std::countl_zero(fraction);
        auto exponent = static_cast<std::uint16_t>(doubleRebias + 1 - (shift - 11));
        return {static_cast<std::uint16_t>(signField | exponent), fraction << shift};
    }
    auto exponent = static_cast<std::uint16_t>(field + doubleRebias);
    return {static_cast<std::uint16_t>(signField | exponent), extendedIntegerBit | (fraction << 11)};
}

constexpr ExtendedBits extendedFromDouble(double value, ExtendedFlags& flags)
{
    return extendedFromDoubleBits(std::bit_cast<std::uint64_t>(value), flags);
}

constexpr std::uint64_t packDouble(bool sign, RoundedSignificand rounded)
{
    std::uint64_t signBit = sign ? doubleSignBit : 0;
    if (rounded.overflow) return signBit | doubleInfinity;
    bool normal = (rounded.kept >> doubleFractionBits) != 0;
    std::uint64_t field = normal ? static_cast<std::uint64_t>(rounded.exponent - doubleRebias) : 0;
    return signBit | (field << doubleFractionBits) | (rounded.kept & doubleFractionMask);
}

constexpr std::uint64_t doubleBitsFromExtended(ExtendedBits a, ExtendedFlags& flags)
{
    UnpackedExtended ua = unpackExtended(a);
    std::uint64_t signBit = ua.sign ? doubleSignBit : 0;
    switch (ua.kind) {
    case ExtendedKind::zero: return signBit;
    case ExtendedKind::infinity: return signBit | doubleInfinity;
    case ExtendedKind::unsupported: flags |= invalidOperationFlag; return defaultDoubleNaN;
    case ExtendedKind::signalingNaN: flags |= invalidOperationFlag; [[fallthrough]];
    case ExtendedKind::quietNaN:
        return signBit | doubleInfinity | doubleQuietBit | ((ua.significand >> 11) & doubleFractionMask);
    case ExtendedKind::finite: break;
    }
    UnroundedExtended value = {ua.sign, ua.exponent, wideOf(ua.significand, 0)};
    RoundedSignificand rounded = roundSignificand(value, doubleFractionBits + 1, doubleExponentRange,
                                                  RoundingDirection::toNearestEven, flags);
    return packDouble(ua.sign, rounded);
}

constexpr double doubleFromExtended(ExtendedBits a, ExtendedFlags& flags)
{
    return std::bit_cast<double>(doubleBitsFromExtended(a, flags));
}

}  // namespace softwareExtended
