#pragma once
// The decimal digits of a real being formatted, as both ways of producing them
// (the extended-precision steps and the exact integer steps) write them.

#include <cstdint>

constexpr int realSignificantDigits = 16;
constexpr int realDecimalsLimit = 16;  // more decimals are taken as 16

// ASCII digits; digits[0] is the guard digit, "0" at the start, that takes a
// carry out of the first produced digit.
struct DigitBuffer {
    std::uint8_t digits[1 + realSignificantDigits];
    int count;
};

// Adds one to the digit at index, carrying into the digits on its left.
inline void incrementDigit(DigitBuffer& buffer, int index)
{
    for (int i = index; i >= 0; i--) {
        if (buffer.digits[i] != '9') {
            buffer.digits[i]++;
            return;
        }
        buffer.digits[i] = '0';
    }
}

// Appends a digit; a digit of 10 carries into the digit before it.
inline void appendDigit(DigitBuffer& buffer, int digit)
{
    if (digit >= 10) {
        digit -= 10;
        incrementDigit(buffer, buffer.count - 1);
    }
    if (buffer.count < 1 + realSignificantDigits)
        buffer.digits[buffer.count++] = static_cast<std::uint8_t>('0' + digit);
}
