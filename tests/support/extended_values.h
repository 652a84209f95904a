#pragma once
// Extended-precision test values, built from exact descriptions: integers,
// doubles, fields, and values nearest to a quotient or a product of integers
// (one rounding of the exact result, which is what a decimal literal of the
// same value denotes). ExtendedValues<Real> gives them for one implementation;
// the free functions give the program's ExtendedReal, or the type named.

#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>

#include "extended/extended_bits.h"
#include "support/extended_bits_text.h"
#include "support/extended_implementations.h"

template <typename Real>
struct ExtendedValues {
    static constexpr Real integer(std::int64_t value) { return Real::fromInteger(value); }
    static constexpr Real fromDouble(double value) { return Real::fromDouble(value); }
    static constexpr Real fields(std::uint16_t signAndExponent, std::uint64_t significand)
    {
        return Real::fromBits({signAndExponent, significand});
    }

    // numerator / denominator and a x b, each rounded once.
    static constexpr Real quotient(std::int64_t numerator, std::int64_t denominator)
    {
        return Real::fromInteger(numerator) / Real::fromInteger(denominator);
    }
    static constexpr Real product(std::int64_t a, std::int64_t b)
    {
        return Real::fromInteger(a) * Real::fromInteger(b);
    }

    static constexpr Real infinite = Real::fromBits(extended::ExtendedBits::infinity(false));
    static constexpr Real quietNan = Real::fromBits({0x7FFF, 0xC000000000000000ull});
    static constexpr Real largest = Real::fromBits({0x7FFE, ~0ull});
    static constexpr Real smallestNormal = Real::fromBits({0x0001, extended::extendedIntegerBit});
    static constexpr Real smallestDenormal = Real::fromBits({0x0000, 1});
};

template <typename Real = extended::ExtendedReal>
constexpr Real extendedInteger(std::int64_t integer)
{
    return ExtendedValues<Real>::integer(integer);
}

template <typename Real = extended::ExtendedReal>
constexpr Real extendedDouble(double value)
{
    return ExtendedValues<Real>::fromDouble(value);
}

template <typename Real = extended::ExtendedReal>
constexpr Real extendedFromFields(std::uint16_t signAndExponent, std::uint64_t significand)
{
    return ExtendedValues<Real>::fields(signAndExponent, significand);
}

template <typename Real = extended::ExtendedReal>
constexpr Real nearestQuotient(std::int64_t numerator, std::int64_t denominator)
{
    return ExtendedValues<Real>::quotient(numerator, denominator);
}

template <typename Real = extended::ExtendedReal>
constexpr Real nearestProduct(std::int64_t a, std::int64_t b)
{
    return ExtendedValues<Real>::product(a, b);
}

constexpr extended::ExtendedReal infiniteExtended = ExtendedValues<extended::ExtendedReal>::infinite;
constexpr extended::ExtendedReal quietNanExtended = ExtendedValues<extended::ExtendedReal>::quietNan;
constexpr extended::ExtendedReal largestExtended = ExtendedValues<extended::ExtendedReal>::largest;
constexpr extended::ExtendedReal smallestNormalExtended = ExtendedValues<extended::ExtendedReal>::smallestNormal;
constexpr extended::ExtendedReal smallestDenormalExtended = ExtendedValues<extended::ExtendedReal>::smallestDenormal;

// "SEEE:SSSSSSSSSSSSSSSS": the sign and exponent field, then the significand.
inline std::string bitsText(extended::ExtendedBits bits)
{
    char text[24];
    std::snprintf(text, sizeof text, "%04X:%016llX", bits.signAndExponent,
                  static_cast<unsigned long long>(bits.significand));
    return text;
}

template <typename Real>
std::string bitsText(const Real& value) requires requires
{
    value.bits();
}
{
    return bitsText(value.bits());
}

// GoogleTest prints the fields of a mismatch; it finds PrintTo in the
// namespace of the type.
namespace extended::software {
inline void PrintTo(const extended::SoftwareExtendedReal& value, std::ostream* out) { *out << bitsText(value); }
}  // namespace extended::software
#if defined(STUDENT_RECORDS_X87_EXTENDED)
namespace extended {
inline void PrintTo(const extended::X87ExtendedReal& value, std::ostream* out) { *out << bitsText(value); }
}  // namespace extended
#endif
