#include "textio/small_real_digits.h"

#include "textio/format_constants.h"

namespace {

__extension__ typedef unsigned __int128 Fixed;  // a count of 2^-124

constexpr int fractionBits = 124;
constexpr Fixed one = static_cast<Fixed>(1) << fractionBits;
constexpr Fixed fractionMask = one - 1;
constexpr int extendedBias = 16383;

// x x 2^124 is exact (a power of two) and an integer for every constant
// below, whose lowest significand bit is 2^-118 or above.
constexpr Fixed fixedOf(long double x) { return static_cast<Fixed>(x * 0x1p124L); }

constexpr FormatLimits limits = formatLimits();
constexpr Fixed fixedBelowOne = fixedOf(limits.belowOne);
constexpr Fixed fixedBelowTenth = fixedOf(limits.belowTenth);
constexpr Fixed fixedNine = fixedOf(9.0L);

struct FixedHalfUnits {
    Fixed ofDecimals[realDecimalsLimit + 1];
};

constexpr FixedHalfUnits fixedHalfUnits()
{
    constexpr HalfUnits units = halfUnits();
    FixedHalfUnits fixed{};
    for (int p = 0; p <= realDecimalsLimit; p++) fixed.ofDecimals[p] = fixedOf(units.ofDecimals[p]);
    return fixed;
}

constexpr FixedHalfUnits halfUnitsFixed = fixedHalfUnits();

// Rounds to a 64-bit significand, to nearest with ties to even. With d bits
// below the 64 highest (1 to 64, all of them in the low word, since every
// value here stays below 16), half a unit of the last kept bit less one,
// plus that bit itself, is added, and the d bits are cleared: the sum carries
// into the kept bits exactly when the dropped bits were more than half a
// unit, or exactly half with the last kept bit odd. A carry out of the top
// gives the next power of two, which fits as well.
[[gnu::always_inline]] inline Fixed roundToSignificand(Fixed a)
{
    std::uint64_t high = static_cast<std::uint64_t>(a >> 64);
    if (high == 0) return a;  // at most 64 significant bits
    int dropped = 64 - __builtin_clzll(high);
    std::uint64_t low = static_cast<std::uint64_t>(a);
    std::uint64_t droppedMask = ~0ull >> (64 - dropped);
    std::uint64_t lastKept = (dropped == 64 ? high : low >> dropped) & 1;
    Fixed sum = a + ((droppedMask >> 1) + lastKept);
    return sum & ~static_cast<Fixed>(droppedMask);
}

// 9 and below: the magnitude's exponent is at most 3; round(0.1 - t) and up:
// at least -4. Exponent 0 with significand 0 is the zero.
bool fixedFromMagnitude(ExtendedMagnitude magnitude, Fixed& value)
{
    int exponent = magnitude.biasedExponent - extendedBias;
    if (magnitude.biasedExponent == 0 && magnitude.significand == 0) {
        value = 0;
        return true;
    }
    if (exponent < -4 || exponent > 3) return false;
    value = static_cast<Fixed>(magnitude.significand) << (exponent - 63 + fractionBits);
    return value >= fixedBelowTenth && value <= fixedNine;
}

void appendDigit(DigitBuffer& buffer, int digit)
{
    if (digit >= 10) {
        digit -= 10;
        incrementDigit(buffer, buffer.count - 1);
    }
    if (buffer.count < 1 + realSignificantDigits)
        buffer.digits[buffer.count++] = static_cast<std::uint8_t>('0' + digit);
}

int integerPart(Fixed a) { return static_cast<int>(a >> fractionBits); }

}  // namespace

SmallConversion convertSmallMagnitude(ExtendedMagnitude magnitude, int decimals, DigitBuffer& buffer)
{
    Fixed v;
    if (!fixedFromMagnitude(magnitude, v)) return {false, 0};

    // Steps 4 and 5: one quotient (round(v / 10) is at most round(0.9), below
    // round(1 - t)), so one digit, trunc(v), and e = 0; then v = frac(v).
    // Step 7 for a value from round(0.1 - t) to round(1 - t): no leading
    // zero to scale away, and e = -1.
    int remaining = realSignificantDigits;
    int exponent = 0;
    if (v > fixedBelowOne) {
        appendDigit(buffer, integerPart(v));
        remaining--;
        v &= fractionMask;
    } else if (v != 0) {
        exponent = -1;
    }
    if (remaining > decimals) remaining = decimals;

    // Step 8: the half unit, the carry into the last digit, and the digits.
    // Below 1 the fraction of v is v itself, so both ways of the digit step
    // take ten times the fraction.
    Fixed half = halfUnitsFixed.ofDecimals[remaining];
    if (v >= half) v = roundToSignificand(v + half);
    if (v >= one) {
        incrementDigit(buffer, buffer.count - 1);
        v -= one;
    }
    for (int i = 0; i < remaining; i++) {
        v = roundToSignificand(10 * (v & fractionMask));
        appendDigit(buffer, integerPart(v));
    }
    return {true, exponent};
}
