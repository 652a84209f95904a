#pragma once
// The steps of parseReal over the real type, included only where the
// conversions are built for an implementation (textio/*_real_conversions.cpp).

#include <cstdint>

#include "textio/real_parse.h"
#include "textio/short_text.h"
#include "textio/token_sign.h"

namespace realParseSteps {

// Powers of ten are built at most this many factors at a time.
constexpr std::int32_t scalingStep = 4930;

// The exponent stops growing here. Any exponent from about 9900 on already
// overflows while its power of ten is built, so holding it at this ceiling
// changes no result and keeps the digits from wrapping the 32-bit exponent.
constexpr std::int32_t exponentCeiling = 100000;

inline bool isDigit(std::uint8_t byte) { return byte >= '0' && byte <= '9'; }

template <typename Real>
constexpr Real ten = Real::fromInteger(10);

template <typename Real>
Real digitOf(std::uint8_t byte)
{
    return Real::fromInteger(byte - '0');
}

// The digits' steps, where a mantissa beyond the range overflows, run in
// parseReal's own frame whichever arithmetic is built, so that the stop's
// report has the same caller lines on every build.
#define DIGIT_STEP [[gnu::always_inline]] inline

// M = round(round(10 x M) + digit): two roundings, in this order.
template <typename Real>
DIGIT_STEP Real appendDigit(Real mantissa, std::uint8_t byte)
{
    Real scaled = ten<Real> * mantissa;
    return scaled + digitOf<Real>(byte);
}

// The mantissa is taken as an integer while it stays below 2^63: every step
// on such a value is exact, so the real made of the integer, at the end or
// at the first digit that would take it further, is the one the steps give.
constexpr std::int64_t exactMantissaLimit = (INT64_MAX - 9) / 10;

template <typename Real>
struct Mantissa {
    std::int64_t integer = 0;
    bool real = false;  // taken further as a real from here on
    Real value;
};

template <typename Real>
DIGIT_STEP void takeDigit(Mantissa<Real>& mantissa, std::uint8_t byte)
{
    if (!mantissa.real) {
        if (mantissa.integer <= exactMantissaLimit) {
            mantissa.integer = 10 * mantissa.integer + (byte - '0');
            return;
        }
        mantissa.value = Real::fromInteger(mantissa.integer);
        mantissa.real = true;
    }
    mantissa.value = appendDigit(mantissa.value, byte);
}

template <typename Real>
Real valueOf(const Mantissa<Real>& mantissa)
{
    return mantissa.real ? mantissa.value : Real::fromInteger(mantissa.integer);
}

// 10^0 to 10^27 are exact in 64 bits (5^27 < 2^64): the steps ten x power
// the compiler takes for this table give what they give at run time.
constexpr std::int32_t exactPowerCount = 28;

template <typename Real>
struct ExactPowers {
    Real of[exactPowerCount];
};

template <typename Real>
constexpr ExactPowers<Real> exactPowers()
{
    ExactPowers<Real> powers{};
    Real power = Real::fromInteger(1);
    for (std::int32_t k = 0; k < exactPowerCount; k++) {
        powers.of[k] = power;
        power = ten<Real> * power;
    }
    return powers;
}

template <typename Real>
constexpr ExactPowers<Real> exactPowersOfTen = exactPowers<Real>();

inline std::int32_t takeExponentDigits(ByteView token, int& i)
{
    std::int32_t exponent = 0;
    for (; i < token.length && isDigit(token.bytes[i]); i++) {
        exponent = exponent * 10 + (token.bytes[i] - '0');
        if (exponent > exponentCeiling) exponent = exponentCeiling;
    }
    return exponent;
}

// The scaling steps, where a power of ten beyond the range overflows, run in
// parseReal's own frame whichever arithmetic is built, so that the stop's
// report has the same caller lines on every build.
#define SCALING_STEP [[gnu::always_inline]] inline

template <typename Real>
SCALING_STEP Real powerOfTen(std::int32_t count)
{
    if (count < exactPowerCount) return exactPowersOfTen<Real>.of[count];
    Real power = exactPowersOfTen<Real>.of[exactPowerCount - 1];
    for (std::int32_t k = exactPowerCount - 1; k < count; k++) power = ten<Real> * power;
    // An overflowing power stops the program here, before the product makes
    // the unit raise anything else (settled: extended_real_type.h).
    return settled(power);
}

template <typename Real>
SCALING_STEP Real applyPower(Real mantissa, Real power, bool negativeExponent)
{
    return settled(negativeExponent ? mantissa / power : mantissa * power);
}

template <typename Real>
SCALING_STEP Real scale(Real mantissa, std::int32_t exponent, bool negativeExponent)
{
    if (exponent > scalingStep) {
        mantissa = applyPower(mantissa, powerOfTen<Real>(scalingStep), negativeExponent);
        exponent -= scalingStep;
    }
    return applyPower(mantissa, powerOfTen<Real>(exponent), negativeExponent);
}

#undef SCALING_STEP

template <typename Real>
RealParseOf<Real> failedAt(int i)
{
    return {Real(), i + 1};
}

}  // namespace realParseSteps

template <extended::ExtendedRealType Real>
RealParseOf<Real> parseReal(ByteView token)
{
    using namespace realParseSteps;
    int i = 0;
    bool negative = takeLeadingSign(token, i);

    Mantissa<Real> digits;
    bool sawDigit = false;
    for (; i < token.length && isDigit(token.bytes[i]); i++) {
        takeDigit(digits, token.bytes[i]);
        sawDigit = true;
    }
    Real mantissa = valueOf(digits);

    if (i < token.length && token.bytes[i] == '.') {
        i++;
        // 10^k for k fraction digits: from the exact table, and beyond it
        // one step a digit, as the digits are taken.
        std::int32_t fractionDigits = 0;
        Real fractionScale = exactPowersOfTen<Real>.of[exactPowerCount - 1];
        for (; i < token.length && isDigit(token.bytes[i]); i++) {
            takeDigit(digits, token.bytes[i]);
            if (fractionDigits < exactPowerCount - 1)
                fractionDigits++;
            else
                fractionScale = ten<Real> * fractionScale;
            sawDigit = true;
        }
        if (fractionDigits < exactPowerCount - 1) fractionScale = exactPowersOfTen<Real>.of[fractionDigits];
        mantissa = valueOf(digits) / fractionScale;
    }

    if (!sawDigit) return failedAt<Real>(i);

    std::int32_t exponent = 0;
    bool negativeExponent = false;
    if (i < token.length && upperCaseLetter(token.bytes[i]) == 'E') {
        i++;
        if (i < token.length) {
            if (token.bytes[i] == '+') {
                i++;
            } else if (token.bytes[i] == '-') {
                negativeExponent = true;
                i++;
            }
        }
        if (i >= token.length || !isDigit(token.bytes[i])) return failedAt<Real>(i);
        exponent = takeExponentDigits(token, i);
    }

    if (negative) mantissa = -mantissa;

    // Without an exponent the scaling is by 10^0 = 1, which changes no value
    // a mantissa can have and raises nothing unmasked: it is left out.
    if (exponent != 0) mantissa = scale(mantissa, exponent, negativeExponent);

    // Trailing bytes are looked for only after the scaling: an overflowing
    // power of ten stops the program before a malformed tail is noticed.
    if (i < token.length) return failedAt<Real>(i);
    return {mantissa, 0};
}
