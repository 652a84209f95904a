#pragma once
// Conversions between the extended format and the integers and doubles the
// program uses: from a 64-bit integer and from a double exactly (fild, fld),
// to a double rounded to nearest (fstp to 8 bytes), with the double's own
// exponent range and its denormals.

#include <bit>
#include <cstdint>

#include "extended/software/round_pack.h"
#include "extended/software/unpacked_extended.h"

namespace extended::software {

constexpr ExtendedBits extendedFromInteger(std::int64_t integer)
{
    if (integer == 0) return ExtendedBits::zero(false);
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
        if (fraction == 0) return ExtendedBits::infinity(sign);
        if ((fraction & doubleQuietBit) == 0) flags |= invalidOperationFlag;
        std::uint64_t significand = extendedIntegerBit | extendedQuietBit | (fraction << 11);
        return {static_cast<std::uint16_t>(signField | extendedExponentMask), significand};
    }
    if (field == 0) {
        if (fraction == 0) return ExtendedBits::zero(sign);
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

// The common case: a normal value whose double is normal and finite however
// it rounds (its exponent at most the double's largest less one). It never
// raises.
constexpr bool convertsToNormalDouble(ExtendedBits a)
{
    return a.integerBit() && static_cast<std::uint32_t>(a.biasedExponent() - doubleExponentRange.lowest) <
                                 static_cast<std::uint32_t>(doubleExponentRange.highest - doubleExponentRange.lowest);
}

// The 53 bits kept, from 2^52 to 2^53 after rounding, are added to the
// field one below the exponent's: the integer bit brings it up to the
// exponent, and a carry to 2^53 one further.
[[gnu::always_inline]] constexpr std::uint64_t normalDoubleBits(ExtendedBits a, ExtendedFlags& flags)
{
    NearestRounding<std::uint64_t> rounded = roundedToNearestEven(a.significand, 64 - (doubleFractionBits + 1));
    if (rounded.inexact) flags |= precisionFlag;
    auto field = static_cast<std::uint64_t>(a.biasedExponent() - doubleRebias - 1);
    return (a.sign() ? doubleSignBit : 0) | ((field << doubleFractionBits) + rounded.kept);
}

constexpr std::uint64_t packDouble(bool sign, RoundedSignificand rounded)
{
    std::uint64_t signBit = sign ? doubleSignBit : 0;
    if (rounded.overflow) return signBit | doubleInfinity;
    bool normal = (rounded.kept >> doubleFractionBits) != 0;
    std::uint64_t field = normal ? static_cast<std::uint64_t>(rounded.exponent - doubleRebias) : 0;
    return signBit | (field << doubleFractionBits) | (rounded.kept & doubleFractionMask);
}

// Every other value.
[[gnu::noinline]] constexpr std::uint64_t specialDoubleBits(ExtendedBits a, ExtendedFlags& flags)
{
    UnpackedExtended ua = unpackExtended(a);
    std::uint64_t signBit = ua.sign ? doubleSignBit : 0;
    switch (ua.kind) {
    case ExtendedClass::zero: return signBit;
    case ExtendedClass::infinity: return signBit | doubleInfinity;
    case ExtendedClass::unsupported: flags |= invalidOperationFlag; return defaultDoubleNaN;
    case ExtendedClass::signalingNaN: flags |= invalidOperationFlag; [[fallthrough]];
    case ExtendedClass::quietNaN:
        return signBit | doubleInfinity | doubleQuietBit | ((ua.significand >> 11) & doubleFractionMask);
    case ExtendedClass::denormal:
    case ExtendedClass::normal: break;
    }
    UnroundedExtended value = {ua.sign, ua.exponent, wideOf(ua.significand, 0)};
    RoundedSignificand rounded =
        roundSignificand(value, doubleFractionBits + 1, doubleExponentRange, RoundingDirection::toNearestEven, flags);
    return packDouble(ua.sign, rounded);
}

[[gnu::always_inline]] constexpr std::uint64_t doubleBitsFromExtended(ExtendedBits a, ExtendedFlags& flags)
{
    if (convertsToNormalDouble(a)) [[likely]]
        return normalDoubleBits(a, flags);
    return specialDoubleBits(a, flags);
}

constexpr double doubleFromExtended(ExtendedBits a, ExtendedFlags& flags)
{
    return std::bit_cast<double>(doubleBitsFromExtended(a, flags));
}

}  // namespace extended::software
