#include "textio/integer_format.h"

// The digits are produced from the last one up, at the end of a 10-byte
// scratch, and copied once; only the bytes of the text are written (the
// rest of the ShortText is never read).
ShortText<255> formatInteger(std::int32_t value)
{
    ShortText<255> text;
    text.length = 0;
    std::uint32_t magnitude = static_cast<std::uint32_t>(value);
    if (value < 0) {
        magnitude = 0u - magnitude;  // -2147483648 becomes 2147483648
        text.bytes[text.length++] = '-';
    }

    constexpr int mostDigits = 10;
    std::uint8_t digits[mostDigits];
    int first = mostDigits;
    do {
        digits[--first] = static_cast<std::uint8_t>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);

    for (int i = first; i < mostDigits; i++) text.bytes[text.length++] = digits[i];
    return text;
}
