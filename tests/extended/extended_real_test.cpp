// The real types over their arithmetic, each implementation in the same
// test: the same bits in constant evaluation as at run time, comparisons,
// the operations that never raise, the cuts and the doubles; for the software
// arithmetic, the masked results in constant evaluation too.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "extended/software/software_extended_real.h"
#include "support/extended_bits_text.h"
#include "support/extended_implementations.h"

namespace TEST_FILE {

namespace {

template <typename Real>
class ExtendedRealType : public testing::Test {
protected:
    static constexpr Real one = Real::fromInteger(1);
    static constexpr Real ten = Real::fromInteger(10);
    static constexpr Real zero = Real();
    static constexpr Real quietNaN = Real::fromBits({0xFFFF, 0xC000000000000000});
};
TYPED_TEST_SUITE(ExtendedRealType, ExtendedImplementations, ExtendedImplementationName);

// The software arithmetic worked out by the compiler with the run-time
// roundings.
using Real = extended::SoftwareExtendedReal;
constexpr Real one = Real::fromInteger(1);
constexpr Real ten = Real::fromInteger(10);
constexpr Real zero = Real();
constexpr Real quietNaN = Real::fromBits({0xFFFF, 0xC000000000000000});

static_assert((one / ten).bits() == extended::ExtendedBits{0x3FFB, 0xCCCCCCCCCCCCCCCD});
static_assert((one / ten + one / ten + one / ten).bits() == extended::ExtendedBits{0x3FFD, 0x999999999999999A});
static_assert(Real::fromDouble(0.1).bits() == extended::ExtendedBits{0x3FFB, 0xCCCCCCCCCCCCD000});
static_assert((one / ten).toDouble() == 0.1);
static_assert(truncExtended(Real::fromInteger(-5) / Real::fromInteger(2)).bits() ==
              extended::ExtendedBits{0xC000, 0x8000000000000000});
static_assert(cutSmall(Real::fromInteger(-7) / Real::fromInteger(2)).integer == -3);

// In constant evaluation an unmasked exception gives its masked result.
static_assert((one / zero).bits() == extended::ExtendedBits{0x7FFF, 0x8000000000000000});
static_assert((zero / zero).bits() == extended::ExtendedBits{0xFFFF, 0xC000000000000000});
static_assert(!(quietNaN < one) && !(quietNaN == quietNaN) && quietNaN != quietNaN);

constexpr int powerCount = 40;

template <typename Real>
struct PowersOf {
    Real of[powerCount];
};

template <typename Real>
constexpr PowersOf<Real> powersOfTen(Real base)
{
    PowersOf<Real> powers{};
    Real power = Real::fromInteger(1);
    for (int k = 0; k < powerCount; k++) {
        powers.of[k] = power;
        power = power * base;
    }
    return powers;
}

// Each step rounds: from 10^28 on the powers are inexact, so a difference
// in any rounding would show.
TYPED_TEST(ExtendedRealType, ConstantsWorkedOutByTheCompilerEqualTheRunTimeResults)
{
    using Real = TypeParam;
    constexpr Real ten = TestFixture::ten;
    constexpr PowersOf<Real> compiled = powersOfTen(ten);
    volatile std::int64_t runTimeTen = 10;
    PowersOf<Real> computed = powersOfTen(Real::fromInteger(runTimeTen));
    for (int k = 0; k < powerCount; k++) {
        EXPECT_EQ(computed.of[k].bits(), compiled.of[k].bits()) << k;
        EXPECT_EQ((computed.of[k] / ten).bits(), (compiled.of[k] / ten).bits()) << k;
    }
}

// Ordered values compare as numbers, signed zeros as equal; a quiet NaN is
// unequal to everything without raising.
TYPED_TEST(ExtendedRealType, ComparesLikeTheX87Unit)
{
    using Real = TypeParam;
    const Real ten = TestFixture::ten, zero = TestFixture::zero, quietNaN = TestFixture::quietNaN;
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

// Infinities and zeros are ordered too, through each operator.
TYPED_TEST(ExtendedRealType, OrdersInfinitiesAndZerosAsNumbers)
{
    using Real = TypeParam;
    const Real one = TestFixture::one, zero = TestFixture::zero;
    const Real infinity = Real::fromBits({0x7FFF, 0x8000000000000000});
    const Real minusInfinity = -infinity;
    EXPECT_TRUE(minusInfinity <= one && !(one <= minusInfinity) && infinity <= infinity);
    EXPECT_TRUE(infinity >= one && !(minusInfinity >= one) && minusInfinity >= minusInfinity);
    EXPECT_TRUE(minusInfinity < one && !(infinity < one) && infinity > one && !(minusInfinity > one));
    EXPECT_TRUE(zero <= -zero && zero >= -zero && !(zero < -zero) && !(-zero > zero));
}

// The sign flip and the sign bit never raise, not even for a NaN.
TYPED_TEST(ExtendedRealType, NegationFlipsTheSignBitOfAnyValue)
{
    const TypeParam zero = TestFixture::zero, quietNaN = TestFixture::quietNaN;
    EXPECT_EQ((-quietNaN).bits(), (extended::ExtendedBits{0x7FFF, 0xC000000000000000}));
    EXPECT_TRUE(signBit(-zero));
    EXPECT_FALSE(signBit(zero));
    EXPECT_TRUE(signBit(quietNaN));
}

// The cut keeps the sign of the value (trunc(-0.5) = -0), the small cut
// gives +0 with its integer, and the fraction is exact.
TYPED_TEST(ExtendedRealType, IntegerPartAndFraction)
{
    using Real = TypeParam;
    volatile std::int64_t minusOne = -1;
    Real minusHalf = Real::fromInteger(minusOne) / Real::fromInteger(2);
    EXPECT_EQ(truncExtended(minusHalf).bits(), (extended::ExtendedBits{0x8000, 0}));
    extended::ExtendedIntegerPart<Real> cut = cutSmall(minusHalf);
    EXPECT_EQ(cut.value.bits(), (extended::ExtendedBits{0, 0}));
    EXPECT_EQ(cut.integer, 0);
    Real value = Real::fromInteger(minusOne * 7) / Real::fromInteger(4);
    EXPECT_EQ(fracExtended(value).bits(), (Real::fromInteger(-3) / Real::fromInteger(4)).bits());
    EXPECT_EQ(cutSmall(value).integer, -1);
}

// Widening is exact and the store to a double rounds, down to the double's
// denormals.
TYPED_TEST(ExtendedRealType, DoublesBothWays)
{
    using Real = TypeParam;
    const Real one = TestFixture::one;
    volatile double smallest = 4.9406564584124654e-324;
    EXPECT_EQ(Real::fromDouble(smallest).bits(), (extended::ExtendedBits{0x3BCD, 0x8000000000000000}));
    EXPECT_EQ(Real::fromDouble(smallest).toDouble(), smallest);
    Real third = one / Real::fromInteger(3);
    EXPECT_EQ(third.toDouble(), 1.0 / 3.0);
    Real belowSmallest = Real::fromDouble(smallest) / Real::fromInteger(3);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(belowSmallest.toDouble()), 0u);
}

}  // namespace

}  // namespace TEST_FILE
