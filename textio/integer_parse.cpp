#include "textio/integer_parse.h"

#include "textio/token_sign.h"

namespace {

constexpr std::uint32_t largestPositiveDecimal = 2147483647u;
constexpr std::uint32_t largestNegativeDecimal = 2147483648u;
constexpr std::uint32_t largestOtherBase = 4294967295u;

// Value of a digit byte in any base up to 16; 16 for a byte that is no digit.
std::uint32_t digitValue(std::uint8_t byte)
{
    if (byte >= '0' && byte <= '9') return byte - '0';
    if (byte >= 'A' && byte <= 'F') return byte - 'A' + 10u;
    if (byte >= 'a' && byte <= 'f') return byte - 'a' + 10u;
    return 16;
}

// Reads a base prefix at index i (0-based) and moves i past it; 10 when there is none.
std::uint32_t takeBasePrefix(ByteView token, int& i)
{
    std::uint8_t byte = token.bytes[i];
    if (byte == '$' || byte == 'x' || byte == 'X') {
        i += 1;
        return 16;
    }
    if (byte == '0' && i + 1 < token.length && (token.bytes[i + 1] == 'x' || token.bytes[i + 1] == 'X')) {
        i += 2;
        return 16;
    }
    if (byte == '%') {
        i += 1;
        return 2;
    }
    if (byte == '&') {
        i += 1;
        return 8;
    }
    return 10;
}

IntegerParse failedAt(int i) { return {0, i + 1}; }

}  // namespace

IntegerParse parseInteger(ByteView token)
{
    int i = 0;
    bool negative = takeLeadingSign(token, i);

    std::uint32_t base = 10;
    if (i < token.length) base = takeBasePrefix(token, i);

    while (i < token.length - 1 && token.bytes[i] == '0') i++;
    if (i >= token.length) return failedAt(i);

    std::uint32_t largest = largestOtherBase;
    if (base == 10) largest = negative ? largestNegativeDecimal : largestPositiveDecimal;
    const std::uint32_t overflowBound = largestOtherBase / base;

    // A never exceeds overflowBound before a multiplication, so A * base
    // stays within 32 bits and the sums below never wrap.
    std::uint32_t accumulator = 0;
    for (; i < token.length; i++) {
        std::uint32_t digit = digitValue(token.bytes[i]);
        if (digit >= base || accumulator > overflowBound) return failedAt(i);
        if (accumulator * base > largest - digit) return failedAt(i);
        accumulator = accumulator * base + digit;
    }

    std::uint32_t pattern = negative ? 0u - accumulator : accumulator;
    return {static_cast<std::int32_t>(pattern), 0};
}
