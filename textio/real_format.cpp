#include "textio/real_format.h"

#include "extended/extended_bits.h"
#include "extended/extended_real.h"
#include "textio/digit_buffer.h"
#include "textio/extended_fields.h"
#include "textio/format_constants.h"
#include "textio/small_real_digits.h"

namespace {

// Only the 17 highest quotients of a value are ever read; the store keeps
// the last ones computed, quotient k at slot k mod quotientStoreSize.
constexpr int quotientStoreSize = 18;

constexpr FormatLimits limits = formatLimits();
constexpr HalfUnits fractionHalfUnits = halfUnits();
constexpr ExtendedReal one = ExtendedReal::fromInteger(1);
constexpr ExtendedReal nine = ExtendedReal::fromInteger(9);
constexpr ExtendedReal ten = ExtendedReal::fromInteger(10);
constexpr ExtendedReal twoToThe63 = ExtendedReal::fromBits({extendedExponentBias + 63, extendedIntegerBit});

// The state of one conversion: the digits so far, the digits still allowed
// (p) and the decimal exponent. The value still to be turned into digits is
// handed from step to step apart from it, so that it stays in a register.
struct Conversion {
    DigitBuffer buffer;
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

// Patterns that are no number are set apart before any arithmetic: an
// exponent of all ones (infinities and NaNs, with or without the integer
// bit), and the unnormals.
bool formatNonFinite(const ExtendedFields& fields, ShortText<255>& text)
{
    std::uint16_t exponent = fields.magnitude.biasedExponent;
    std::uint64_t significand = fields.magnitude.significand;
    bool integerBit = (significand & extendedIntegerBit) != 0;
    if (exponent != 0 && exponent != extendedExponentMask && !integerBit) {
        // An unnormal: the processor refuses it as an operand (an invalid
        // operation), so it is written as what it would make of it, a NaN.
        appendText(text, "Nan");
        return true;
    }
    if (exponent != extendedExponentMask) return false;
    if ((significand & ~extendedIntegerBit) != 0)
        appendText(text, "Nan");
    else
        appendText(text, fields.negative ? "-Inf" : "+Inf");
    return true;
}

// Integer digits of a value above round(1 - t), from its quotients by 10.
//
// Shortcuts, each giving the same bits as the literal steps:
// - A value of at most 9 has a single quotient: its next one, round(v / 10),
//   is at most round(0.9) (rounding is monotonic), which is below
//   round(1 - t). So no division is done for it.
// - At most the 16 highest quotients are walked; each is below 10^17 < 2^63,
//   and so is each digit value q - s (a little above -1 at worst, when a
//   quotient was rounded up to a whole number). For |x| < 2^63,
//   cutSmall(x).integer is trunc(x) as an integer, the digit that the literal
//   step appends, and cutSmall(q).value is trunc(q) for q > 0.
// - The subtrahend after q0 is never read, so it is not computed.
void produceIntegerDigits(Conversion& c, ExtendedReal v)
{
    ExtendedReal quotients[quotientStoreSize];
    quotients[0] = v;
    int count = 1;
    if (v > nine) {
        for (ExtendedReal q = v / ten; q > limits.belowOne; q = q / ten) {
            quotients[count % quotientStoreSize] = q;
            count++;
        }
    }
    c.exponent = count - 1;

    ExtendedReal subtrahend;
    int k = count - 1;
    for (; k >= 0 && c.remaining > 0; k--) {
        ExtendedReal q = quotients[k % quotientStoreSize];
        appendDigit(c.buffer, static_cast<int>(cutSmall(q - subtrahend).integer));
        c.remaining--;
        if (k > 0) subtrahend = ten * cutSmall(q).value;
    }
    if (k < 0) return;

    // Out of digits with quotients left: the next digit rounds the last one.
    c.remaining = -1;
    ExtendedReal next = truncExtended(quotients[k % quotientStoreSize] - subtrahend);
    if (next > limits.belowFive) incrementDigit(c.buffer, c.buffer.count - 1);
}

// Scales a value below one up to 0.1 or more; each leading zero of the
// fraction uses up one of the decimals.
ExtendedReal skipLeadingZeros(Conversion& c, ExtendedReal v)
{
    while (v < limits.belowTenth) {
        v = ten * v;
        c.exponent--;
        c.remaining--;
    }
    c.exponent--;
    return v;
}

// Adds half a unit of the last decimal, then produces the fraction digits.
//
// Here 0 <= v < 1 (a fraction, a value up to round(1 - t), or one scaled
// below 1 by skipLeadingZeros) and the half unit is at most 0.5, so after
// the sum v < 1.5: trunc(v) = 1 exactly when v >= 1, and then
// frac(v) = v - 1. Each digit step takes v = round(10 x frac(v)) whether or
// not v > round(1 - t): for v below 1 frac(v) is v itself. So the integer
// part of the last product, cut once, gives both the digit and the next
// frac(v) = v - trunc(v), exact like every such subtraction.
void produceFractionDigits(Conversion& c, ExtendedReal v)
{
    ExtendedReal half = fractionHalfUnits.ofDecimals[c.remaining];
    if (v >= half) v = v + half;
    if (v >= one) {
        incrementDigit(c.buffer, c.buffer.count - 1);
        v = v - one;
    }
    ExtendedReal integerPart;
    for (int i = 0; i < c.remaining; i++) {
        v = ten * (v - integerPart);
        ExtendedIntegerPart<ExtendedReal> cut = cutSmall(v);
        integerPart = cut.value;
        appendDigit(c.buffer, static_cast<int>(cut.integer));
    }
}

// frac(v) for v >= 0; below 2^63 the cut of the truncating store serves.
ExtendedReal fractionOf(ExtendedReal v)
{
    return v < twoToThe63 ? v - cutSmall(v).value : fracExtended(v);
}

void convertMagnitude(Conversion& c, ExtendedReal v, int decimals)
{
    if (v > limits.belowOne) {
        produceIntegerDigits(c, v);
        v = fractionOf(v);
    }
    if (c.remaining > decimals) c.remaining = decimals;
    if (c.buffer.count == 1 && v != ExtendedReal()) v = skipLeadingZeros(c, v);
    if (c.remaining >= 0) produceFractionDigits(c, v);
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

}  // namespace

ShortText<255> formatReal(const ExtendedReal& x, std::int32_t decimals, std::int32_t width)
{
    ShortText<255> text;
    text.length = 0;
    ExtendedFields fields = decodeExtended(x);
    if (formatNonFinite(fields, text)) {
        padToWidth(text, width);
        return text;
    }

    if (decimals > realDecimalsLimit) decimals = realDecimalsLimit;
    if (decimals < 0) decimals = 0;
    bool negative = fields.negative;

    Conversion c;
    c.buffer.digits[0] = '0';
    c.buffer.count = 1;
    c.remaining = realSignificantDigits;
    c.exponent = 0;
    // Small magnitudes, such as every grade point, take the integer steps;
    // the others the extended-precision steps. Both give the same digits (see
    // small_real_digits.h).
    SmallConversion small = convertSmallMagnitude(fields.magnitude, decimals, c.buffer);
    if (small.done)
        c.exponent = small.exponent;
    else
        convertMagnitude(c, negative ? -x : x, decimals);

    Digits d = finalDigits(c);
    if (c.exponent > exponentFormThreshold)
        layoutExponentForm(text, negative, d, c.exponent);
    else
        layoutFixedForm(text, negative, d, c.exponent, decimals);
    padToWidth(text, width);
    return text;
}
