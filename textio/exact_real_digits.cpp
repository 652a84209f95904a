#include "textio/exact_real_digits.h"

#include "extended/extended_bits.h"
#include "extended/nearest_rounding.h"
#include "extended/software/software_extended_real.h"
#include "extended/wide_integer.h"
#include "textio/format_constants.h"

namespace {

using Fixed = extended::WideInteger;  // a count of 2^-124

constexpr int fractionBits = 124;
constexpr Fixed one = static_cast<Fixed>(1) << fractionBits;
constexpr Fixed fractionMask = one - 1;

// x x 2^124, from the bits of a positive normal x: an integer for every
// constant below, whose lowest significand bit is 2^-118 or above.
constexpr Fixed fixedOf(extended::ExtendedBits x)
{
    int shift = x.biasedExponent() - extended::extendedExponentBias - 63 + fractionBits;
    return static_cast<Fixed>(x.significand) << shift;
}

// The steps here work on the bits alone, so one build of them serves every
// implementation of the real. Their constants are the formatter's, worked
// out by the compiler; every implementation gives them the same bits (the
// tests hold them against each other), and the software one is built
// everywhere.
using ConstantsReal = extended::SoftwareExtendedReal;

constexpr FormatLimits<ConstantsReal> limits = formatLimits<ConstantsReal>();
constexpr Fixed fixedBelowOne = fixedOf(limits.belowOne.bits());
constexpr Fixed fixedBelowTenth = fixedOf(limits.belowTenth.bits());
constexpr Fixed fixedNine = fixedOf(ConstantsReal::fromInteger(9).bits());

struct FixedHalfUnits {
    Fixed ofDecimals[realDecimalsLimit + 1];
};

constexpr FixedHalfUnits fixedHalfUnits()
{
    constexpr HalfUnits<ConstantsReal> units = halfUnits<ConstantsReal>();
    FixedHalfUnits fixed{};
    for (int p = 0; p <= realDecimalsLimit; p++) fixed.ofDecimals[p] = fixedOf(units.ofDecimals[p].bits());
    return fixed;
}

constexpr FixedHalfUnits halfUnitsFixed = fixedHalfUnits();

// Rounds to a 64-bit significand, to nearest with ties to even, with the
// library's one rounding: the d bits below the 64 highest (1 to 64, all of
// them in the low word, since every value here stays below 16) are rounded
// away and the kept bits moved back. A carry out of the top gives the next
// power of two, which fits as well.
[[gnu::always_inline]] inline Fixed roundToSignificand(Fixed a)
{
    std::uint64_t high = static_cast<std::uint64_t>(a >> 64);
    if (high == 0) return a;  // at most 64 significant bits
    int dropped = 64 - __builtin_clzll(high);
    std::uint64_t rest = static_cast<std::uint64_t>(a) & (~0ull >> (64 - dropped));
    return extended::roundedToNearestEven(a >> dropped, rest, std::uint64_t{1} << (dropped - 1)).kept << dropped;
}

// 9 and below: the magnitude's exponent is at most 3; round(0.1 - t) and up:
// at least -4.
bool fixedFromMagnitude(extended::ExtendedBits magnitude, Fixed& value)
{
    if (magnitude.isZero()) {
        value = 0;
        return true;
    }
    int exponent = magnitude.biasedExponent() - extended::extendedExponentBias;
    if (exponent < -4 || exponent > 3) return false;
    value = static_cast<Fixed>(magnitude.significand) << (exponent - 63 + fractionBits);
    return value >= fixedBelowTenth && value <= fixedNine;
}

int integerPart(Fixed a) { return static_cast<int>(a >> fractionBits); }

// The digit steps from a fraction F below 1, taken without their roundings
// when that provably changes nothing.
//
// The steps are v(0) = F, v(i) = round(10 x frac(v(i-1))), digit
// d(i) = trunc(v(i)). The exact digits are D(i), those of 10^i x F:
// x(0) = F, 10 x(i-1) = D(i) + x(i) with 0 <= x(i) < 1. Let
// t(i) = v(i) - 10 x(i-1). Each rounding is off by at most half a unit of
// the last of 64 bits of a value below 10 < 16, that is by at most 2^-61.
// So t(1) is at most 2^-61 in magnitude, and as long as d(j) = D(j) for
// j < i, frac(v(i-1)) - x(i-1) = t(i-1) and t(i) = 10 t(i-1) + (the
// rounding of step i): |t(i)| <= 2^-61 (1 + 10 + ... + 10^(i-1)) = T(i).
// d(i) = trunc(D(i) + x(i) + t(i)) is D(i) when 0 <= x(i) + t(i) < 1, which
// holds when T(i) <= x(i) < 1 - T(i). So when every x(i) keeps that distance
// from 0 and from 1, the digits are the exact D(i); otherwise (near a
// decimal boundary) the caller takes the rounded steps one by one.
// T(i) in counts of 2^-124 is 2^63 x (10^i - 1) / 9, an integer.
struct DigitBounds {
    Fixed ofStep[realDecimalsLimit + 1];
};

constexpr DigitBounds digitBounds()
{
    DigitBounds bounds{};
    Fixed ones = 0;
    for (int i = 1; i <= realDecimalsLimit; i++) {
        ones = 10 * ones + 1;  // (10^i - 1) / 9
        bounds.ofStep[i] = ones << 63;
    }
    return bounds;
}

constexpr DigitBounds stepBounds = digitBounds();

bool takeExactDigits(Fixed fraction, int count, std::uint8_t* digits)
{
    for (int i = 1; i <= count; i++) {
        fraction *= 10;  // below 10 x 2^124 < 2^128
        digits[i - 1] = static_cast<std::uint8_t>(integerPart(fraction));
        fraction &= fractionMask;
        if (fraction < stepBounds.ofStep[i] || fraction >= one - stepBounds.ofStep[i]) return false;
    }
    return true;
}

// The integer digits of a magnitude v above 9 and below 10^16.
//
// The steps take the quotients q(0) = v, q(k) = round(q(k-1) / 10) while
// q(k) > round(1 - t), and the digit of q(k) is
// trunc(q(k) - 10 x trunc(q(k+1))). Below 2^64 each q(k-1) is a multiple of
// its unit u, a power of two of at most 1. q(k-1) / 10 lies three binades or
// more below q(k-1), so its rounding moves it by at most u / 16, while an
// integer above it is at least u / 10 away (ten times the gap is a nonzero
// multiple of u): the rounding never reaches that integer, and
// trunc(q(k)) = trunc(q(k-1) / 10). So trunc(q(k)) = trunc(n / 10^k), n being
// the integer part of v; q(k) - 10 x trunc(q(k+1)) is a multiple of u below
// 10, exact, and its digit is the k-th decimal digit of n.
//
// The walk goes on while 10^k <= n, where q(k) >= 1. At the first k with
// 10^k > n, the count D of n's digits, q(D) is v / 10^D within a relative
// 10^-18 (D roundings of 2^-64 at most); when v <= 10^D x (1 - 10^-11) it is
// below round(1 - t), about 1 - 10^-15, and the walk stops: D digits and the
// exponent D - 1. Nearer below a power of ten the last quotient may still
// pass round(1 - t) and give a leading zero; such magnitudes, those with
// n >= 10^D - max(1, 10^(D - 11)), are left to the real steps.
constexpr int wholeDigitsLimit = 16;

struct PowersOfTen {
    std::uint64_t of[wholeDigitsLimit + 1];
};

constexpr PowersOfTen powersOfTen()
{
    PowersOfTen powers{};
    powers.of[0] = 1;
    for (int k = 1; k <= wholeDigitsLimit; k++) powers.of[k] = 10 * powers.of[k - 1];
    return powers;
}

constexpr PowersOfTen tenTo = powersOfTen();

// Appends the integer digits and gives the exponent and the fraction of v,
// or takes nothing when v lies outside the range.
bool takeIntegerDigits(extended::ExtendedBits magnitude, DigitBuffer& buffer, int& exponent, Fixed& fraction)
{
    int binaryExponent = magnitude.biasedExponent() - extended::extendedExponentBias;
    if (binaryExponent < 3 || binaryExponent > 53 || !magnitude.integerBit()) return false;
    std::uint64_t whole = magnitude.significand >> (63 - binaryExponent);
    if (whole < 10 || whole >= tenTo.of[wholeDigitsLimit]) return false;
    int count = 2;
    while (whole >= tenTo.of[count]) count++;
    std::uint64_t margin = count > 11 ? tenTo.of[count - 11] : 1;
    if (whole >= tenTo.of[count] - margin) return false;

    std::uint8_t digits[wholeDigitsLimit];
    for (int i = count - 1; i >= 0; i--) {
        digits[i] = static_cast<std::uint8_t>(whole % 10);
        whole /= 10;
    }
    for (int i = 0; i < count; i++) appendDigit(buffer, digits[i]);
    exponent = count - 1;
    // The bits below the binary point, 2^-60 and up, as a count of 2^-124.
    fraction = static_cast<Fixed>(magnitude.significand << (binaryExponent + 1)) << (fractionBits - 64);
    return true;
}

// The half unit, the carry into the last digit, and the digits of a fraction
// below 1. Below 1 the fraction of v is v itself, so both ways of the digit
// step take ten times the fraction.
void produceFractionDigits(Fixed v, int remaining, DigitBuffer& buffer)
{
    Fixed half = halfUnitsFixed.ofDecimals[remaining];
    if (v >= half) v = roundToSignificand(v + half);
    if (v >= one) {
        incrementDigit(buffer, buffer.count - 1);
        v -= one;
    }
    std::uint8_t digits[realDecimalsLimit];
    if (takeExactDigits(v, remaining, digits)) {
        for (int i = 0; i < remaining; i++) appendDigit(buffer, digits[i]);
    } else {
        for (int i = 0; i < remaining; i++) {
            v = roundToSignificand(10 * (v & fractionMask));
            appendDigit(buffer, integerPart(v));
        }
    }
}

}  // namespace

ExactConversion convertExactMagnitude(extended::ExtendedBits magnitude, int decimals, DigitBuffer& buffer)
{
    int remaining = realSignificantDigits;
    int exponent = 0;
    Fixed v;
    if (fixedFromMagnitude(magnitude, v)) {
        // Integer digits: one quotient (round(v / 10) is at most round(0.9),
        // below round(1 - t)), so one digit, trunc(v), and e = 0; then
        // v = frac(v). Leading zeros, for a value from round(0.1 - t) to
        // round(1 - t): none to scale away, and e = -1.
        if (v > fixedBelowOne) {
            appendDigit(buffer, integerPart(v));
            remaining--;
            v &= fractionMask;
        } else if (v != 0) {
            exponent = -1;
        }
    } else if (takeIntegerDigits(magnitude, buffer, exponent, v)) {
        remaining -= exponent + 1;
    } else {
        return {false, 0};
    }
    if (remaining > decimals) remaining = decimals;
    produceFractionDigits(v, remaining, buffer);
    return {true, exponent};
}
