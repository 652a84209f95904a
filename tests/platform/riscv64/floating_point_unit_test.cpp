#include "platform/floating_point_unit.h"

#include <gtest/gtest.h>

namespace TEST_FILE {

namespace {

unsigned long readFcsr()
{
    unsigned long value = 0;
    asm volatile("frcsr %0" : "=r"(value));
    return value;
}

// Whatever state the unit was left in (rounding toward zero, a zero-division
// flag), the start-up state is the cleared fcsr: rounding to nearest, no flag.
TEST(FloatingPointUnit, StartUpClearsTheRoundingModeAndTheFlags)
{
    asm volatile("fsrm %0" : : "r"(1ul));  // RTZ
    volatile double one = 1.0, zero = 0.0;
    volatile double quotient = one / zero;
    (void)quotient;
    ASSERT_NE(readFcsr() & 0x1F, 0u);
    resetFloatingPoint();
    EXPECT_EQ(readFcsr(), 0u);
    // Three quarters of a unit in the last place above 1 rounds up to nearest
    // (toward zero it would be cut back to 1).
    volatile double tiny = 0x1.8p-53;
    volatile double sum = one + tiny;
    EXPECT_EQ(sum, 1.0 + 0x1p-52);
}

}  // namespace

}  // namespace TEST_FILE
