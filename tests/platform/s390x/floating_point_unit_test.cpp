#include "platform/floating_point_unit.h"

#include <gtest/gtest.h>

namespace TEST_FILE {

namespace {

unsigned readFpc()
{
    unsigned value = 0;
    asm volatile("efpc %0" : "=d"(value));
    return value;
}

// Rounding toward zero (BFP rounding mode 1, the low bits) and the
// zero-division flag (byte 1), with no trap enabled.
TEST(FloatingPointUnit, StartUpClearsTheControlAndTheFlags)
{
    asm volatile("sfpc %0" : : "d"(1u));
    volatile double one = 1.0, zero = 0.0;
    volatile double quotient = one / zero;
    (void)quotient;
    ASSERT_NE(readFpc() & 0x00F80000u, 0u);
    resetFloatingPoint();
    EXPECT_EQ(readFpc(), 0u);
    // Three quarters of a unit in the last place above 1 rounds up to nearest
    // (toward zero it would be cut back to 1).
    volatile double tiny = 0x1.8p-53;
    volatile double sum = one + tiny;
    EXPECT_EQ(sum, 1.0 + 0x1p-52);
}

}  // namespace

}  // namespace TEST_FILE
