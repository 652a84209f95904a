#pragma once
// The steps of formatReal over the real type, included only where the
// conversions are built for an implementation (textio/*_real_conversions.cpp).

#include <cstdint>

#include "extended/extended_bits.h"
#include "textio/digit_buffer.h"
#include "textio/format_constants.h"
#include "textio/real_format.h"
#include "textio/real_format_layout.h"
#include "textio/exact_real_digits.h"

namespace realFormatSteps {

// Only the 17 highest quotients of a value are ever read; the store keeps
// the last ones computed, quotient k at slot k mod quotientStoreSize.
constexpr int quotientStoreSize = 18;

template <typename Real>
struct Constants {
    static constexpr FormatLimits<Real> limits = formatLimits<Real>();
    static constexpr HalfUnits<Real> fractionHalfUnits = halfUnits<Real>();
    static constexpr Real one = Real::fromInteger(1);
    static constexpr Real nine = Real::fromInteger(9);
    static constexpr Real ten = Real::fromInteger(10);
    static constexpr Real twoToThe63 =
        Real::fromBits({extended::extendedExponentBias + 63, extended::extendedIntegerBit});
};

// The state of one conversion: the digits so far, the digits still allowed
// (p) and the decimal exponent. The value still to be turned into digits is
// handed from step to step apart from it, so that it stays in a register.
struct Conversion {
    DigitBuffer buffer;
    int remaining;
    int exponent;
};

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
template <typename Real>
void produceIntegerDigits(Conversion& c, Real v)
{
    using K = Constants<Real>;
    Real quotients[quotientStoreSize];
    quotients[0] = v;
    int count = 1;
    if (v > K::nine) {
        for (Real q = v / K::ten; q > K::limits.belowOne; q = q / K::ten) {
            quotients[count % quotientStoreSize] = q;
            count++;
        }
    }
    c.exponent = count - 1;

    Real subtrahend;
    int k = count - 1;
    for (; k >= 0 && c.remaining > 0; k--) {
        Real q = quotients[k % quotientStoreSize];
        appendDigit(c.buffer, static_cast<int>(cutSmall(q - subtrahend).integer));
        c.remaining--;
        if (k > 0) subtrahend = K::ten * cutSmall(q).value;
    }
    if (k < 0) return;

    // Out of digits with quotients left: the next digit rounds the last one.
    c.remaining = -1;
    Real next = truncExtended(quotients[k % quotientStoreSize] - subtrahend);
    if (next > K::limits.belowFive) incrementDigit(c.buffer, c.buffer.count - 1);
}

// Scales a value below one up to 0.1 or more; each leading zero of the
// fraction uses up one of the decimals.
template <typename Real>
Real skipLeadingZeros(Conversion& c, Real v)
{
    using K = Constants<Real>;
    while (v < K::limits.belowTenth) {
        v = K::ten * v;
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
template <typename Real>
void produceFractionDigits(Conversion& c, Real v)
{
    using K = Constants<Real>;
    Real half = K::fractionHalfUnits.ofDecimals[c.remaining];
    if (v >= half) v = v + half;
    if (v >= K::one) {
        incrementDigit(c.buffer, c.buffer.count - 1);
        v = v - K::one;
    }
    Real integerPart;
    for (int i = 0; i < c.remaining; i++) {
        v = K::ten * (v - integerPart);
        extended::ExtendedIntegerPart<Real> cut = cutSmall(v);
        integerPart = cut.value;
        appendDigit(c.buffer, static_cast<int>(cut.integer));
    }
}

// frac(v) for v >= 0; below 2^63 the cut of the truncating store serves.
template <typename Real>
Real fractionOf(Real v)
{
    return v < Constants<Real>::twoToThe63 ? v - cutSmall(v).value : fracExtended(v);
}

template <typename Real>
void convertMagnitude(Conversion& c, Real v, int decimals)
{
    if (v > Constants<Real>::limits.belowOne) {
        produceIntegerDigits(c, v);
        v = fractionOf(v);
    }
    if (c.remaining > decimals) c.remaining = decimals;
    if (c.buffer.count == 1 && v != Real()) v = skipLeadingZeros(c, v);
    if (c.remaining >= 0) produceFractionDigits(c, v);
}

}  // namespace realFormatSteps

template <extended::ExtendedRealType Real>
ShortText<255> formatReal(const Real& x, std::int32_t decimals, std::int32_t width)
{
    using namespace realFormatSteps;
    ShortText<255> text;
    text.length = 0;
    extended::ExtendedBits bits = x.bits();
    if (formatNonFinite(bits, text)) {
        padToWidth(text, width);
        return text;
    }

    if (decimals > realDecimalsLimit) decimals = realDecimalsLimit;
    if (decimals < 0) decimals = 0;
    bool negative = bits.sign();

    Conversion c;
    c.buffer.digits[0] = '0';
    c.buffer.count = 1;
    c.remaining = realSignificantDigits;
    c.exponent = 0;
    // The common magnitudes, every grade point among them, take the integer
    // steps; the others the extended-precision steps. Both give the same
    // digits (see exact_real_digits.h).
    ExactConversion exact = convertExactMagnitude(bits.magnitude(), decimals, c.buffer);
    if (exact.done)
        c.exponent = exact.exponent;
    else
        convertMagnitude(c, negative ? -x : x, decimals);

    Digits d = finalDigits(c.buffer, c.exponent);
    if (c.exponent > exponentFormThreshold)
        layoutExponentForm(text, negative, d, c.exponent);
    else
        layoutFixedForm(text, negative, d, c.exponent, decimals);
    padToWidth(text, width);
    return text;
}
