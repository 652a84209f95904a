/*
 * Fills the eight digits from the last to the first, taking four bits of value each.
 */
#include "textio/hex_format.h"

ShortText<8> hexText8(std::uint32_t value)
{
    static const char digits[] = "0123456789ABCDEF";
    ShortText<8> text;
    text.length = 8;
    for (int i = 7; i >= 0; i--) {
        text.bytes[i] = static_cast<std::uint8_t>(digits[value & 15]);
        value >>= 4;
    }
    return text;
}
