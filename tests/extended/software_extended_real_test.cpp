// The class over the software arithmetic: the same bits in constant
// evaluation as at run time, masked results at compile time, and the
// operations that never raise.

#include "extended/software/software_extended_real.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "support/extended_bits_text.h"

namespace {

using Real = SoftwareExtendedReal;

constexpr Real one = Real::fromInteger(1);
constexpr Real ten = Real::fromInteger(10);
constexpr Real zero = Real();
constexpr Real quietNaN = Real::fromBits({0xFFFF, 0xC000000000000000});

// Worked out by the compiler with the run-time roundings.
static_assert((one / ten).bits() == ExtendedBits{0x3FFB, 0xCCCCCCCCCCCCCCCD});
static_assert((one / ten + one / ten + one / ten).bits() == ExtendedBits{0x3FFD, 0x999999999999999A});
static_assert(Real::fromDouble(0.1).bits() == ExtendedBits{0x3FFB, 0xCCCCCCCCCCCCD000});
static_assert((one / ten).toDouble() == 0.1);
static_assert(truncExtended(Real::fromInteger(-5) / Real::fromInteger(2)).bits() ==
              ExtendedBits{0xC000, 0x8000000000000000});
static_assert(cutSmall(Real::fromInteger(-7) / Real::fromInteger(2)).integer == -3);

// In constant evaluation an unmasked exception gives its masked result.
static_assert((one / zero).bits() == ExtendedBits{0x7FFF, 0x8000000000000000});
static_assert((zero / zero).bits() == ExtendedBits{0xFFFF, 0xC000000000000000});
static_assert(!(quietNaN < one) && !(quietNaN == quietNaN) && quietNaN != quietNaN);

constexpr int powerCount = 40;

struct Powers {
    Real of[powerCount];
};

constexpr Powers powersOfTen(Real base)
{
    Powers powers{};
    Real power = one;
    for (int k = 0; k < powerCount; k++) {
        powers.of[k] = power;
        power = power * base;
    }
    return powers;
}

// Each step rounds: from 10^28 on the powers are inexact, so a difference
// in any rounding would show.
TEST(SoftwareExtendedReal, ConstantsWorkedOutByTheCompilerEqualTheRunTimeResults)
{
    constexpr Powers compiled = powersOfTen(ten);
    volatile std::int64_t runTimeTen = 10;
    Powers computed = powersOfTen(Real::fromInteger(runTimeTen));
    for (int k = 0; k < powerCount; k++) {
        EXPECT_EQ(computed.of[k].bits(), compiled.of[k].bits()) << k;
        EXPECT_EQ((computed.of[k] / ten).bits(), (compiled.of[k] / ten).bits()) << k;
    }
}

// Ordered values compare as numbers, signed zeros as equal; a quiet NaN is
// unequal to everything without raising.
TEST(SoftwareExtendedReal, ComparesLikeTheX87Unit)
{
    volatile std::int64_t three = 3;
    Real a = Real::fromInteger(three);
    Real b = a / ten;
    EXPECT_TRUE(b < a && b <= a && a > b && a >= b && a != b && !(a == b));
    EXPECT_TRUE(a <= a && a >= a && a == a);
    EXPECT_TRUE(zero == -zero && !(zero < -zero));
    Real nan = Real::fromBits(quietNaN.bits());
    EXPECT_FALSE(nan == nan);
    EXPECT_TRUE(nan != a);
}

// The sign flip and the sign bit never raise, not even for a NaN.
TEST(SoftwareExtendedReal, NegationFlipsTheSignBitOfAnyValue)
{
    EXPECT_EQ((-quietNaN).bits(), (ExtendedBits{0x7FFF, 0xC000000000000000}));
    EXPECT_TRUE(signBit(-zero));
    EXPECT_FALSE(signBit(zero));
    EXPECT_TRUE(signBit(quietNaN));
}

// The cut keeps the sign of the value (trunc(-0.5) = -0), the small cut
// gives +0 with its integer, and the fraction is exact.
TEST(SoftwareExtendedReal, IntegerPartAndFraction)
{
    volatile std::int64_t minusOne = -1;
    Real minusHalf = Real::fromInteger(minusOne) / Real::fromInteger(2);
    EXPECT_EQ(truncExtended(minusHalf).bits(), (ExtendedBits{0x8000, 0}));
    ExtendedIntegerPart<Real> cut = cutSmall(minusHalf);
    EXPECT_EQ(cut.value.bits(), (ExtendedBits{0, 0}));
    EXPECT_EQ(cut.integer, 0);
    Real value = Real::fromInteger(minusOne * 7) / Real::fromInteger(4);
    EXPECT_EQ(fracExtended(value).bits(), (Real::fromInteger(-3) / Real::fromInteger(4)).bits());
    EXPECT_EQ(cutSmall(value).integer, -1);
}

// Widening is exact and the store to a double rounds, down to the double's
// denormals.
TEST(SoftwareExtendedReal, DoublesBothWays)
{
    volatile double smallest = 4.9406564584124654e-324;
    EXPECT_EQ(Real::fromDouble(smallest).bits(), (ExtendedBits{0x3BCD, 0x8000000000000000}));
    EXPECT_EQ(Real::fromDouble(smallest).toDouble(), smallest);
    Real third = one / Real::fromInteger(3);
    EXPECT_EQ(third.toDouble(), 1.0 / 3.0);
    Real belowSmallest = Real::fromDouble(smallest) / Real::fromInteger(3);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(belowSmallest.toDouble()), 0u);
}

}  // namespace
