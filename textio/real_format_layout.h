#pragma once
// The text of formatReal around its digits, the same for every
// implementation of the real: the words for the patterns that are no number,
// the fixed and the exponent form laid out from the produced digits, and the
// padding to the width.

#include <cstdint>

#include "extended/extended_bits.h"
#include "textio/digit_buffer.h"
#include "textio/short_text.h"

constexpr int exponentFormThreshold = 35;  // decimal exponents above it use exponent form
constexpr int exponentMinimumDigits = 3;
constexpr int realTextCapacity = 255;  // a wider width is taken as 255

// Writes "+Inf", "-Inf" or "Nan" for a pattern that is no number and returns
// true; returns false, writing nothing, for a number.
bool formatNonFinite(extended::ExtendedBits bits, ShortText<255>& text);

// The produced digits without the guard digit, or with it when a carry
// reached it; positions outside them read as "0".
struct Digits {
    const std::uint8_t* bytes;
    int count;

    std::uint8_t at(int index) const
    {
        return (index >= 0 && index < count) ? bytes[index] : static_cast<std::uint8_t>('0');
    }
};

// The digits of the buffer to lay out; a carry into the guard digit raises
// the decimal exponent by one.
Digits finalDigits(const DigitBuffer& buffer, int& exponent);

// " d.ddddddddddddddddE+eee", or with "-" for a negative value.
void layoutExponentForm(ShortText<255>& text, bool negative, Digits d, int exponent);

// Digit i of the text counts from the first digit of d, at the decimal
// position of the exponent, with the given number of decimals.
void layoutFixedForm(ShortText<255>& text, bool negative, Digits d, int exponent, int decimals);

// Blanks in front up to the width, which is taken as at most 255.
void padToWidth(ShortText<255>& text, std::int32_t width);
