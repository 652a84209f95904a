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

// M = round(round(10 x M) + digit): two roundings, in this order.
template <typename Real>
Real appendDigit(Real mantissa, std::uint8_t byte)
{
    Real scaled = ten<Real> * mantissa;
    return scaled + digitOf<Real>(byte);
}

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
    Real power = Real::fromInteger(1);
    for (std::int32_t k = 0; k < count; k++) power = ten<Real> * power;
    return power;
}

template <typename Real>
SCALING_STEP Real applyPower(Real mantissa, Real power, bool negativeExponent)
{
    return negativeExponent ? mantissa / power : mantissa * power;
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

template <typename Real>
RealParseOf<Real> parseReal(ByteView token)
{
    using namespace realParseSteps;
    int i = 0;
    bool negative = takeLeadingSign(token, i);

    Real mantissa;
    bool sawDigit = false;
    for (; i < token.length && isDigit(token.bytes[i]); i++) {
        mantissa = appendDigit(mantissa, token.bytes[i]);
        sawDigit = true;
    }

    if (i < token.length && token.bytes[i] == '.') {
        i++;
        Real fractionScale = Real::fromInteger(1);
        for (; i < token.length && isDigit(token.bytes[i]); i++) {
            mantissa = appendDigit(mantissa, token.bytes[i]);
            fractionScale = ten<Real> * fractionScale;
            sawDigit = true;
        }
        mantissa = mantissa / fractionScale;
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

    mantissa = scale(mantissa, exponent, negativeExponent);

    // Trailing bytes are looked for only after the scaling: an overflowing
    // power of ten stops the program before a malformed tail is noticed.
    if (i < token.length) return failedAt<Real>(i);
    return {mantissa, 0};
}
