#include "textio/integer_format.h"

ShortText<255> formatInteger(std::int32_t value)
{
    ShortText<255> text{};
    std::uint32_t magnitude = static_cast<std::uint32_t>(value);
    if (value < 0) {
        magnitude = 0u - magnitude;  // -2147483648 becomes 2147483648
        text.bytes[text.length++] = '-';
    }

    std::uint8_t reversed[10];
    int count = 0;
    do {
        reversed[count++] = static_cast<std::uint8_t>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);

    while (count > 0) text.bytes[text.length++] = reversed[--count];
    return text;
}
