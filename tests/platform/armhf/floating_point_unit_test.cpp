#include "platform/floating_point_unit.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace TEST_FILE {

namespace {

std::uint32_t readFpscr()
{
    std::uint32_t value = 0;
    asm volatile("vmrs %0, fpscr" : "=r"(value));
    return value;
}

// Rounding toward zero (RMode, bits 22-23), flush to zero (bit 24) and
// default NaN (bit 25).
constexpr std::uint32_t foreignControl = (std::uint32_t{3} << 22) | (std::uint32_t{1} << 24) | (std::uint32_t{1} << 25);

// Whatever state the unit was left in, the start-up state is the cleared
// FPSCR: rounding to nearest, no flush to zero, no default NaN, no trap, no
// flag.
TEST(FloatingPointUnit, StartUpClearsTheControlAndTheFlags)
{
    asm volatile("vmsr fpscr, %0" : : "r"(foreignControl));
    volatile double one = 1.0, zero = 0.0;
    volatile double quotient = one / zero;  // sets the zero-division flag
    (void)quotient;
    ASSERT_NE(readFpscr() & 0x9F, 0u);
    resetFloatingPoint();
    EXPECT_EQ(readFpscr(), 0u);
    // Three quarters of a unit in the last place above 1 rounds up to nearest
    // (toward zero it would be cut back to 1).
    volatile double tiny = 0x1.8p-53;
    volatile double sum = one + tiny;
    EXPECT_EQ(sum, 1.0 + 0x1p-52);
}

}  // namespace

}  // namespace TEST_FILE
