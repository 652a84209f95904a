// formatReal against the literal algorithm (literal_real_format.cpp) on
// millions of values: the magnitudes that take the integer steps and the
// boundaries of their ranges, decimal ties, doubles of every magnitude and
// extended values of every exponent. The texts must be the same, byte for
// byte, with invalid operation, zero division and overflow stopping the test
// (on the x87 unit under the program's own control word, which unmasks them).
// Every test runs on each implementation of the real.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

#include "literal_real_format.h"
#include "textio/format_constants.h"
#include "textio/real_format.h"
#include "support/short_text_string.h"
#include "support/extended_implementations.h"
#include "support/extended_values.h"
#if defined(STUDENT_RECORDS_X87_EXTENDED)
#include "platform/x86/control_words.h"
#include "support/x87_state.h"
#endif

namespace TEST_FILE {

namespace {

template <typename Real>
class FormatRealEquivalence : public testing::Test {
};
TYPED_TEST_SUITE(FormatRealEquivalence, ExtendedImplementations, ExtendedImplementationName);

template <typename Real>
std::string describe(const Real& x)
{
    char value[40];
    std::snprintf(value, sizeof value, " (%.17g)", x.toDouble());
    return bitsText(x) + value;
}

// The neighbours of a value of at least 0 that is a number (toward 0, away
// from it), from its fields: the significand steps by one unit, across an
// exponent where it wraps; 0 stays 0 toward 0.
template <typename Real>
Real nextTowardZero(const Real& x)
{
    extended::ExtendedBits b = x.bits();
    if (b.significand == 0) return x;
    if (b.significand == extended::extendedIntegerBit && b.signAndExponent > 0) {
        b.signAndExponent--;
        b.significand = b.signAndExponent == 0 ? extended::extendedIntegerBit - 1 : ~0ull;
    } else {
        b.significand--;
    }
    return Real::fromBits(b);
}

template <typename Real>
Real nextAwayFromZero(const Real& x)
{
    extended::ExtendedBits b = x.bits();
    if (b.significand == ~0ull || (b.signAndExponent == 0 && b.significand == extended::extendedIntegerBit - 1)) {
        b.signAndExponent++;
        b.significand = extended::extendedIntegerBit;
    } else {
        b.significand++;
    }
    return Real::fromBits(b);
}

// Compares both texts of one value; reports the first failures in full.
template <typename Real>
class Comparison {
public:
    void check(double x, int decimals, int width = 3) { check(Real::fromDouble(x), decimals, width); }

    void check(const Real& x, int decimals, int width = 3)
    {
#if defined(STUDENT_RECORDS_X87_EXTENDED)
        std::uint16_t saved = 0;
        if constexpr (computedByX87<Real>) {
            saved = readControlWord();
            loadControlWord(defaultX87ControlWord);
        }
#endif
        ShortText<255> fast = formatReal(x, decimals, width);
        std::string literal = literalFormatReal(x, decimals, width);
#if defined(STUDENT_RECORDS_X87_EXTENDED)
        if constexpr (computedByX87<Real>) loadControlWord(saved);
#endif
        compared_++;
        std::string actual = textOf(fast);
        if (actual != literal && ++failures_ <= 10)
            ADD_FAILURE() << describe(x) << " decimals " << decimals << ": " << actual << " instead of " << literal;
    }

    void expectAllSame(long minimum) const
    {
        EXPECT_EQ(failures_, 0);
        EXPECT_GE(compared_, minimum);
    }

private:
    long compared_ = 0;
    long failures_ = 0;
};

// 0 to 17 decimals (17 and above are taken as 16), weighted toward the
// program's 2.
int pickDecimals(std::mt19937_64& random) { return random() % 3 == 0 ? 2 : static_cast<int>(random() % 18); }

std::uint64_t significandOf(std::mt19937_64& random) { return random() | (1ull << 63); }

// A double's significand: the low 11 of 64 bits are zero.
std::uint64_t doubleSignificandOf(std::mt19937_64& random) { return significandOf(random) & ~0x7FFull; }

// Random values of the binades 2^lowest to 2^(lowest + binades - 1), half
// with full 64-bit and half with double significands, either sign.
template <typename Real>
void checkRandomValues(std::uint64_t seed, int lowest, int binades, long cases)
{
    std::mt19937_64 random(seed);
    Comparison<Real> comparison;
    for (long i = 0; i < cases; i++) {
        auto exponent = static_cast<std::uint16_t>(16383 + lowest + static_cast<int>(random() % binades));
        std::uint64_t significand = i % 2 == 0 ? significandOf(random) : doubleSignificandOf(random);
        std::uint16_t sign = (random() & 1) != 0 ? 0x8000 : 0;
        comparison.check(Real::fromBits({static_cast<std::uint16_t>(sign | exponent), significand}),
                         pickDecimals(random));
    }
    comparison.expectAllSame(cases);
}

// Each edge and the 64 values on either side of it, with 0 to 17 decimals.
template <typename Real>
void checkAroundEdges(const Real* edges, int count)
{
    Comparison<Real> comparison;
    for (int e = 0; e < count; e++) {
        Real below = edges[e];
        Real above = edges[e];
        for (int step = 0; step <= 64; step++) {
            for (int decimals = 0; decimals <= 17; decimals++) {
                comparison.check(below, decimals);
                comparison.check(above, decimals);
            }
            below = nextTowardZero(below);
            above = nextAwayFromZero(above);
        }
    }
    comparison.expectAllSame(count * 65L * 18 * 2);
}

TYPED_TEST(FormatRealEquivalence, SmallMagnitudesAroundTheIntegerSteps)
{
    // Values from 2^-6 to 2^5: the whole range from round(0.1 - t) to 9 and
    // beyond it on both sides.
    checkRandomValues<TypeParam>(1, -6, 11, 3000000);
}

// The values within 64 units of the last place of each edge of the integer
// steps and of each rounding decision: round(0.1 - t), round(1 - t), 9, 1,
// the half units, one less a half unit, and the digit boundaries k / 10.
TYPED_TEST(FormatRealEquivalence, EdgesOfTheIntegerSteps)
{
    using Real = TypeParam;
    using V = ExtendedValues<Real>;
    constexpr FormatLimits<Real> limits = formatLimits<Real>();
    constexpr HalfUnits<Real> units = halfUnits<Real>();
    Real edges[200];
    int count = 0;
    for (Real edge : {Real(), limits.belowTenth, limits.belowOne, V::integer(1), V::integer(9), V::quotient(1, 10),
                      V::fromDouble(0.5), V::integer(8), V::integer(10)})
        edges[count++] = edge;
    for (int p = 0; p <= realDecimalsLimit; p++) {
        edges[count++] = units.ofDecimals[p];
        edges[count++] = V::integer(1) - units.ofDecimals[p];
        edges[count++] = V::integer(3) + units.ofDecimals[p];
    }
    for (int k = 1; k < 90; k++) edges[count++] = V::quotient(k, 10);
    checkAroundEdges(edges, count);
}

// Values from 2^3 to 2^58: the magnitudes whose integer digits come from their
// integer part (above 9, below 10^16) and beyond that range.
TYPED_TEST(FormatRealEquivalence, MagnitudesWithIntegerDigits) { checkRandomValues<TypeParam>(4, 3, 55, 1000000); }

// The values within 64 units of the last place of each edge of the integer
// digits taken from the integer part: each power of ten up to 10^17 and 10
// and 10^16 less their thresholds (round(1 - t) and 1 - 10^-11 of them, and
// the integers just above and below 10^D - max(1, 10^(D - 11)), where the
// real steps take over), 2^53 and 2^54, with 0 to 17 decimals.
TYPED_TEST(FormatRealEquivalence, EdgesOfTheIntegerDigits)
{
    using Real = TypeParam;
    using V = ExtendedValues<Real>;
    constexpr FormatLimits<Real> limits = formatLimits<Real>();
    const Real nearlyOne = V::integer(1) - V::quotient(1, 100000000000);
    Real edges[200];
    int count = 0;
    std::int64_t power = 1;
    for (int d = 1; d <= 17; d++) {
        power *= 10;
        std::int64_t margin = d > 11 ? power / 100000000000 : 1;
        for (Real edge : {V::integer(power), V::integer(power) * limits.belowOne, V::integer(power) * nearlyOne,
                          V::integer(power - margin), V::integer(power - margin - 1),
                          V::integer(power - margin) + V::quotient(1, 3), V::integer(power - margin - 1) + nearlyOne})
            edges[count++] = edge;
    }
    edges[count++] = V::integer(std::int64_t{1} << 53);
    edges[count++] = V::integer(std::int64_t{1} << 54);
    checkAroundEdges(edges, count);
}

// Short decimals (n / 10^j, whose doubles lie near a decimal half) and exact
// binary halves (n / 2^j, among them the exact decimal ties), with their
// neighbouring doubles.
TYPED_TEST(FormatRealEquivalence, DecimalTiesAndShortDecimals)
{
    Comparison<TypeParam> comparison;
    for (int j = 1; j <= 6; j++) {
        double tenPower = std::pow(10.0, j);
        for (int n = 0; n < 20000; n++) {
            double x = n / tenPower;
            for (double y : {x, std::nextafter(x, 0.0), std::nextafter(x, 100.0)})
                for (int decimals = 0; decimals <= 6; decimals++) comparison.check(y, decimals);
        }
    }
    for (int j = 1; j <= 10; j++)
        for (int n = 1; n < 12000; n += 2) comparison.check(std::ldexp(static_cast<double>(n), -j), j <= 4 ? j - 1 : 2);
    comparison.expectAllSame(6L * 20000 * 3 * 7);
}

// Doubles from random 64-bit patterns: every exponent from the denormals to
// the largest, and the non-numbers. A signalling NaN is made quiet: widening
// one is an invalid operation, which the program's arithmetic stops at.
TYPED_TEST(FormatRealEquivalence, DoublesOfEveryMagnitude)
{
    std::mt19937_64 random(2);
    Comparison<TypeParam> comparison;
    for (int i = 0; i < 600000; i++) {
        std::uint64_t bits = random();
        constexpr std::uint64_t exponentMask = 0x7FF0000000000000ull;
        constexpr std::uint64_t fractionMask = 0x000FFFFFFFFFFFFFull;
        if ((bits & exponentMask) == exponentMask && (bits & fractionMask) != 0)
            bits |= 0x0008000000000000ull;  // quiet
        double x;
        std::memcpy(&x, &bits, sizeof x);
        comparison.check(x, pickDecimals(random), static_cast<int>(random() % 8));
    }
    comparison.expectAllSame(600000);
}

// Extended values of every exponent: normal ones, denormals and
// pseudo-denormals (exponent 0), either sign.
TYPED_TEST(FormatRealEquivalence, ExtendedValuesOfEveryExponent)
{
    std::mt19937_64 random(3);
    Comparison<TypeParam> comparison;
    for (int i = 0; i < 60000; i++) {
        std::uint16_t exponent = static_cast<std::uint16_t>(random() % 0x7FFF);
        std::uint64_t significand = exponent == 0 ? random() : significandOf(random);
        std::uint16_t sign = (random() & 1) != 0 ? 0x8000 : 0;
        comparison.check(TypeParam::fromBits({static_cast<std::uint16_t>(sign | exponent), significand}),
                         pickDecimals(random));
    }
    comparison.expectAllSame(60000);
}

}  // namespace

}  // namespace TEST_FILE
