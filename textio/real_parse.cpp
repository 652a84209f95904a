#include "textio/real_parse.h"

#include <cstdint>

#include "extended/extended_real.h"
#include "textio/token_sign.h"

namespace {

// Powers of ten are built at most this many factors at a time.
constexpr std::int32_t scalingStep = 4930;

// The exponent stops growing here. Any exponent from about 9900 on already
// overflows while its power of ten is built, so holding it at this ceiling
// changes no result and keeps the digits from wrapping the 32-bit exponent.
constexpr std::int32_t exponentCeiling = 100000;

bool isDigit(std::uint8_t byte) { return byte >= '0' && byte <= '9'; }

constexpr ExtendedReal ten = ExtendedReal::fromInteger(10);

ExtendedReal digitOf(std::uint8_t byte) { return ExtendedReal::fromInteger(byte - '0'); }

// M = round(round(10 x M) + digit): two roundings, in this order.
ExtendedReal appendDigit(ExtendedReal mantissa, std::uint8_t byte)
{
    ExtendedReal scaled = ten * mantissa;
    return scaled + digitOf(byte);
}

std::int32_t takeExponentDigits(ByteView token, int& i)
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

SCALING_STEP ExtendedReal powerOfTen(std::int32_t count)
{
    ExtendedReal power = ExtendedReal::fromInteger(1);
    for (std::int32_t k = 0; k < count; k++) power = ten * power;
    return power;
}

SCALING_STEP ExtendedReal applyPower(ExtendedReal mantissa, ExtendedReal power, bool negativeExponent)
{
    return negativeExponent ? mantissa / power : mantissa * power;
}

SCALING_STEP ExtendedReal scale(ExtendedReal mantissa, std::int32_t exponent, bool negativeExponent)
{
    if (exponent > scalingStep) {
        mantissa = applyPower(mantissa, powerOfTen(scalingStep), negativeExponent);
        exponent -= scalingStep;
    }
    return applyPower(mantissa, powerOfTen(exponent), negativeExponent);
}

RealParse failedAt(int i) { return {ExtendedReal(), i + 1}; }

}  // namespace

RealParse parseReal(ByteView token)
{
    int i = 0;
    bool negative = takeLeadingSign(token, i);

    ExtendedReal mantissa;
    bool sawDigit = false;
    for (; i < token.length && isDigit(token.bytes[i]); i++) {
        mantissa = appendDigit(mantissa, token.bytes[i]);
        sawDigit = true;
    }

    if (i < token.length && token.bytes[i] == '.') {
        i++;
        ExtendedReal fractionScale = ExtendedReal::fromInteger(1);
        for (; i < token.length && isDigit(token.bytes[i]); i++) {
            mantissa = appendDigit(mantissa, token.bytes[i]);
            fractionScale = ten * fractionScale;
            sawDigit = true;
        }
        mantissa = mantissa / fractionScale;
    }

    if (!sawDigit) return failedAt(i);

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
        if (i >= token.length || !isDigit(token.bytes[i])) return failedAt(i);
        exponent = takeExponentDigits(token, i);
    }

    if (negative) mantissa = -mantissa;

    mantissa = scale(mantissa, exponent, negativeExponent);

    // Trailing bytes are looked for only after the scaling: an overflowing
    // power of ten stops the program before a malformed tail is noticed.
    if (i < token.length) return failedAt(i);
    return {mantissa, 0};
}
