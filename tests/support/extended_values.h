#pragma once
// Extended-precision test values, built from exact descriptions: integers,
// doubles, fields, and values nearest to a quotient or a product of integers
// (one rounding of the exact result, which is what a decimal literal of the
// same value denotes).

#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>

#include "extended/extended_bits.h"
#include "extended/extended_real.h"
#include "support/extended_bits_text.h"

constexpr ExtendedReal extendedInteger(std::int64_t integer) { return ExtendedReal::fromInteger(integer); }
constexpr ExtendedReal extendedDouble(double value) { return ExtendedReal::fromDouble(value); }

constexpr ExtendedReal extendedFromFields(std::uint16_t signAndExponent, std::uint64_t significand)
{
    return ExtendedReal::fromBits({signAndExponent, significand});
}

// numerator / denominator and numerator x factor, each rounded once.
constexpr ExtendedReal nearestQuotient(std::int64_t numerator, std::int64_t denominator)
{
    return ExtendedReal::fromInteger(numerator) / ExtendedReal::fromInteger(denominator);
}

constexpr ExtendedReal nearestProduct(std::int64_t a, std::int64_t b)
{
    return ExtendedReal::fromInteger(a) * ExtendedReal::fromInteger(b);
}

constexpr ExtendedReal infiniteExtended = extendedFromFields(0x7FFF, extendedIntegerBit);
constexpr ExtendedReal quietNanExtended = extendedFromFields(0x7FFF, 0xC000000000000000ull);
constexpr ExtendedReal largestExtended = extendedFromFields(0x7FFE, ~0ull);
constexpr ExtendedReal smallestNormalExtended = extendedFromFields(0x0001, extendedIntegerBit);
constexpr ExtendedReal smallestDenormalExtended = extendedFromFields(0x0000, 1);

// "SEEE:SSSSSSSSSSSSSSSS": the sign and exponent field, then the significand.
inline std::string bitsText(ExtendedBits bits)
{
    char text[24];
    std::snprintf(text, sizeof text, "%04X:%016llX", bits.signAndExponent,
                  static_cast<unsigned long long>(bits.significand));
    return text;
}

inline std::string bitsText(const ExtendedReal& value) { return bitsText(value.bits()); }

// GoogleTest prints the fields of a mismatch.
inline void PrintTo(const ExtendedReal& value, std::ostream* out) { *out << bitsText(value); }
