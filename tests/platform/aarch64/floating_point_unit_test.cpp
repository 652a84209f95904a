#include "platform/floating_point_unit.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace TEST_FILE {

namespace {

std::uint64_t readFpcr()
{
    std::uint64_t value = 0;
    asm volatile("mrs %0, fpcr" : "=r"(value));
    return value;
}

std::uint64_t readFpsr()
{
    std::uint64_t value = 0;
    asm volatile("mrs %0, fpsr" : "=r"(value));
    return value;
}

// Rounding toward zero (RMode, bits 22-23), flush to zero (bit 24) and the
// zero-division trap enable (bit 9; a processor without traps ignores it).
constexpr std::uint64_t foreignControl = (std::uint64_t{3} << 22) | (std::uint64_t{1} << 24) | (std::uint64_t{1} << 9);

// Whatever state the unit was left in, the start-up state is the cleared
// FPCR (rounding to nearest, no flush to zero, no traps) with no flag set.
TEST(FloatingPointUnit, StartUpClearsTheControlAndTheFlags)
{
    asm volatile("msr fpcr, %0" : : "r"(foreignControl));
    volatile double one = 1.0, zero = 0.0;
    volatile double quotient = one / zero;  // sets the zero-division flag
    (void)quotient;
    ASSERT_NE(readFpsr() & 0x9F, 0u);
    resetFloatingPoint();
    EXPECT_EQ(readFpcr(), 0u);
    EXPECT_EQ(readFpsr() & 0x9F, 0u);
    // Three quarters of a unit in the last place above 1 rounds up to nearest
    // (toward zero it would be cut back to 1).
    volatile double tiny = 0x1.8p-53;
    volatile double sum = one + tiny;
    EXPECT_EQ(sum, 1.0 + 0x1p-52);
}

}  // namespace

}  // namespace TEST_FILE
