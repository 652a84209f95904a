#include "literal_real_format.h"

#include <cstring>

#include "support/short_text_string.h"
#include "textio/digit_buffer.h"
#include "textio/extended_rounding.h"
#include "textio/real_format.h"

namespace {

struct FormatLimits {
    long double belowOne;
    long double belowTenth;
    long double belowFive;
};

// The tolerance from its 80-bit pattern, the limits by the processor at run
// time (volatile operands: nothing is worked out by the compiler).
FormatLimits runTimeLimits()
{
    const std::uint64_t significand = 0x901D7CF73AB0ACCAull;
    const std::uint16_t biasedExponent = 16383 - 50;
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &significand, sizeof significand);
    std::memcpy(bytes + sizeof significand, &biasedExponent, sizeof biasedExponent);
    volatile long double t;
    long double pattern;
    std::memcpy(&pattern, bytes, sizeof pattern);
    t = pattern;
    volatile long double one = 1.0L, tenth = 0.1L, five = 5.0L;
    return {one - t, tenth - t, five - t};
}

long double literalTrunc(long double v) { return truncBySwitchingControlWord(v); }

long double literalFrac(long double v) { return v - literalTrunc(v); }

void literalIncrementDigit(DigitBuffer& buffer, int index);

// Only the 17 highest quotients of a value are ever read; the store keeps
// the last ones computed, quotient k at slot k mod quotientStoreSize.
constexpr int quotientStoreSize = 18;

// The state of one conversion: the digits so far, the value still to be
// turned into digits, the digits still allowed (p) and the decimal exponent.
struct Conversion {
    DigitBuffer buffer;
    long double value;
    int remaining;
    int exponent;
};

void appendText(ShortText<255>& text, std::uint8_t byte)
{
    if (text.length < realTextCapacity) text.bytes[text.length++] = byte;
}

void appendText(ShortText<255>& text, const char* bytes)
{
    while (*bytes != '\0') appendText(text, static_cast<std::uint8_t>(*bytes++));
}

// Appends trunc(digitValue); a digit of 10 carries into the digit before it.
void appendDigit(DigitBuffer& buffer, long double digitValue)
{
    int digit = static_cast<int>(literalTrunc(digitValue));
    if (digit >= 10) {
        digit -= 10;
        literalIncrementDigit(buffer, buffer.count - 1);
    }
    if (buffer.count < 1 + realSignificantDigits)
        buffer.digits[buffer.count++] = static_cast<std::uint8_t>('0' + digit);
}

// Patterns that are no number are set apart before any arithmetic: an
// exponent of all ones (infinities and NaNs, with or without the integer
// bit), and the unnormals.
bool formatNonFinite(long double x, ShortText<255>& text)
{
    std::uint64_t significand;
    std::uint16_t signAndExponent;
    unsigned char bytes[sizeof(long double)];
    std::memcpy(bytes, &x, sizeof bytes);
    std::memcpy(&significand, bytes, sizeof significand);
    std::memcpy(&signAndExponent, bytes + sizeof significand, sizeof signAndExponent);

    std::uint16_t exponent = signAndExponent & 0x7FFF;
    bool integerBit = (significand >> 63) != 0;
    if (exponent != 0 && exponent != 0x7FFF && !integerBit) {
        // An unnormal: the processor refuses it as an operand (an invalid
        // operation), so it is written as what it would make of it, a NaN.
        appendText(text, "Nan");
        return true;
    }
    if (exponent != 0x7FFF) return false;
    if ((significand & 0x7FFFFFFFFFFFFFFFull) != 0)
        appendText(text, "Nan");
    else
        appendText(text, (signAndExponent & 0x8000) != 0 ? "-Inf" : "+Inf");
    return true;
}

bool signBit(long double x)
{
    unsigned char bytes[sizeof(long double)];
    std::memcpy(bytes, &x, sizeof bytes);
    return (bytes[9] & 0x80) != 0;
}

// Integer digits of a value above round(1 - t), from its quotients by 10.
void produceIntegerDigits(Conversion& c, const FormatLimits& limits)
{
    long double quotients[quotientStoreSize];
    int count = 0;
    for (long double q = c.value; q > limits.belowOne; q = q / 10.0L) {
        quotients[count % quotientStoreSize] = q;
        count++;
    }
    c.exponent = count - 1;

    long double subtrahend = 0.0L;
    int k = count - 1;
    for (; k >= 0 && c.remaining > 0; k--) {
        long double q = quotients[k % quotientStoreSize];
        appendDigit(c.buffer, q - subtrahend);
        c.remaining--;
        subtrahend = 10.0L * literalTrunc(q);
    }
    if (k < 0) return;

    // Out of digits with quotients left: the next digit rounds the last one.
    c.remaining = -1;
    long double next = literalTrunc(quotients[k % quotientStoreSize] - subtrahend);
    if (next > limits.belowFive) literalIncrementDigit(c.buffer, c.buffer.count - 1);
}

// Scales a value below one up to 0.1 or more; each leading zero of the
// fraction uses up one of the decimals.
void skipLeadingZeros(Conversion& c, const FormatLimits& limits)
{
    while (c.value < limits.belowTenth) {
        c.value = 10.0L * c.value;
        c.exponent--;
        c.remaining--;
    }
    c.exponent--;
}

// Adds half a unit of the last decimal, then produces the fraction digits.
void produceFractionDigits(Conversion& c, const FormatLimits& limits)
{
    long double power = 1.0L;
    for (int i = 0; i < c.remaining; i++) power = 10.0L * power;
    long double half = 0.5L / power;

    if (c.value >= half) c.value = c.value + half;
    if (literalTrunc(c.value) == 1.0L) {
        literalIncrementDigit(c.buffer, c.buffer.count - 1);
        c.value = literalFrac(c.value);
    }
    for (int i = 0; i < c.remaining; i++) {
        if (c.value > limits.belowOne)
            c.value = 10.0L * literalFrac(c.value);
        else
            c.value = 10.0L * c.value;
        appendDigit(c.buffer, c.value);
    }
}

void convertMagnitude(Conversion& c, int decimals)
{
    const FormatLimits limits = runTimeLimits();
    if (c.value > limits.belowOne) {
        produceIntegerDigits(c, limits);
        c.value = literalFrac(c.value);
    }
    if (c.remaining > decimals) c.remaining = decimals;
    if (c.buffer.count == 1 && c.value != 0.0L) skipLeadingZeros(c, limits);
    if (c.remaining >= 0) produceFractionDigits(c, limits);
}

// The produced digits without the guard digit, or with it when a carry
// reached it.
struct Digits {
    const std::uint8_t* bytes;
    int count;

    std::uint8_t at(int index) const
    {
        return (index >= 0 && index < count) ? bytes[index] : static_cast<std::uint8_t>('0');
    }
};

Digits finalDigits(Conversion& c)
{
    if (c.buffer.digits[0] == '0') return {c.buffer.digits + 1, c.buffer.count - 1};
    c.exponent++;
    return {c.buffer.digits, c.buffer.count};
}

void layoutExponentForm(ShortText<255>& text, bool negative, Digits d, int exponent)
{
    appendText(text, negative ? '-' : ' ');
    appendText(text, d.at(0));
    appendText(text, '.');
    for (int i = 1; i < d.count; i++) appendText(text, d.at(i));
    appendText(text, 'E');
    appendText(text, exponent < 0 ? '-' : '+');

    int magnitude = exponent < 0 ? -exponent : exponent;
    std::uint8_t reversed[10];
    int count = 0;
    do {
        reversed[count++] = static_cast<std::uint8_t>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0 || count < exponentMinimumDigits);
    while (count > 0) appendText(text, reversed[--count]);
}

// Digit i of the text counts from the first digit of d, at the decimal
// position of the exponent; positions outside d are "0".
void layoutFixedForm(ShortText<255>& text, bool negative, Digits d, int exponent, int decimals)
{
    if (negative) appendText(text, '-');
    if (exponent < 0)
        appendText(text, '0');
    else
        for (int i = 0; i <= exponent; i++) appendText(text, d.at(i));
    if (decimals <= 0) return;
    appendText(text, '.');
    for (int i = 0; i < decimals; i++) appendText(text, d.at(exponent + 1 + i));
}

void padToWidth(ShortText<255>& text, std::int32_t width)
{
    if (width > realTextCapacity) width = realTextCapacity;
    if (text.length >= width) return;
    int blanks = width - text.length;
    for (int i = text.length - 1; i >= 0; i--) text.bytes[i + blanks] = text.bytes[i];
    for (int i = 0; i < blanks; i++) text.bytes[i] = ' ';
    text.length = static_cast<std::uint8_t>(width);
}

void literalIncrementDigit(DigitBuffer& buffer, int index)
{
    for (int i = index; i >= 0; i--) {
        if (buffer.digits[i] != '9') {
            buffer.digits[i]++;
            return;
        }
        buffer.digits[i] = '0';
    }
}

}  // namespace

std::string literalFormatReal(long double x, std::int32_t decimals, std::int32_t width)
{
    ShortText<255> text{};
    if (formatNonFinite(x, text)) {
        padToWidth(text, width);
        return textOf(text);
    }

    if (decimals > realDecimalsLimit) decimals = realDecimalsLimit;
    if (decimals < 0) decimals = 0;
    bool negative = signBit(x);

    Conversion c{};
    c.buffer.digits[0] = '0';
    c.buffer.count = 1;
    c.value = negative ? -x : x;
    c.remaining = realSignificantDigits;
    c.exponent = 0;
    convertMagnitude(c, decimals);

    Digits d = finalDigits(c);
    if (c.exponent > exponentFormThreshold)
        layoutExponentForm(text, negative, d, c.exponent);
    else
        layoutFixedForm(text, negative, d, c.exponent, decimals);
    padToWidth(text, width);
    return textOf(text);
}
