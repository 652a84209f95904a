#include "textio/real_parse.h"

#include <cstdint>

#include "textio/token_sign.h"

namespace {

// Powers of ten are built at most this many factors at a time.
constexpr std::int32_t scalingStep = 4930;

// The exponent stops growing here. Any exponent from about 9900 on already
// overflows while its power of ten is built, so holding it at this ceiling
// changes no result and keeps the digits from wrapping the 32-bit exponent.
constexpr std::int32_t exponentCeiling = 100000;

bool isDigit(std::uint8_t byte) { return byte >= '0' && byte <= '9'; }

long double digitOf(std::uint8_t byte) { return static_cast<long double>(byte - '0'); }

// M = round(round(10 x M) + digit): two roundings, in this order.
long double appendDigit(long double mantissa, std::uint8_t byte)
{
    long double scaled = 10.0L * mantissa;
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

long double powerOfTen(std::int32_t count)
{
    long double power = 1.0L;
    for (std::int32_t k = 0; k < count; k++) power = 10.0L * power;
    return power;
}

long double applyPower(long double mantissa, long double power, bool negativeExponent)
{
    return negativeExponent ? mantissa / power : mantissa * power;
}

long double scale(long double mantissa, std::int32_t exponent, bool negativeExponent)
{
    if (exponent > scalingStep) {
        mantissa = applyPower(mantissa, powerOfTen(scalingStep), negativeExponent);
        exponent -= scalingStep;
    }
    return applyPower(mantissa, powerOfTen(exponent), negativeExponent);
}

RealParse failedAt(int i) { return {0.0L, i + 1}; }

}  // namespace

RealParse parseReal(ByteView token)
{
    int i = 0;
    bool negative = takeLeadingSign(token, i);

    long double mantissa = 0.0L;
    bool sawDigit = false;
    for (; i < token.length && isDigit(token.bytes[i]); i++) {
        mantissa = appendDigit(mantissa, token.bytes[i]);
        sawDigit = true;
    }

    if (i < token.length && token.bytes[i] == '.') {
        i++;
        long double fractionScale = 1.0L;
        for (; i < token.length && isDigit(token.bytes[i]); i++) {
            mantissa = appendDigit(mantissa, token.bytes[i]);
            fractionScale = 10.0L * fractionScale;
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
