#include "textio/real_format_layout.h"

namespace {

void appendText(ShortText<255>& text, std::uint8_t byte)
{
    if (text.length < realTextCapacity) text.bytes[text.length++] = byte;
}

void appendText(ShortText<255>& text, const char* bytes)
{
    while (*bytes != '\0') appendText(text, static_cast<std::uint8_t>(*bytes++));
}

}  // namespace

// Patterns that are no number are set apart before any arithmetic: an
// exponent of all ones (an infinity by its fraction of zero, with or without
// the integer bit; else a NaN), and the unnormals, which the processor
// refuses as operands (an invalid operation) and so are written as what it
// would make of them, a NaN.
bool formatNonFinite(extended::ExtendedBits bits, ShortText<255>& text)
{
    if (bits.hasMaximumExponent()) {
        if (bits.fraction() == 0)
            appendText(text, bits.sign() ? "-Inf" : "+Inf");
        else
            appendText(text, "Nan");
        return true;
    }
    if (bits.isUnsupported()) {
        appendText(text, "Nan");
        return true;
    }
    return false;
}

Digits finalDigits(const DigitBuffer& buffer, int& exponent)
{
    if (buffer.digits[0] == '0') return {buffer.digits + 1, buffer.count - 1};
    exponent++;
    return {buffer.digits, buffer.count};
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
