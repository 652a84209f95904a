// Division by a reciprocal against the compiler's own 128-bit division: the
// reciprocal is exact, and quotient and remainder are, for divisors at the
// ends of the table's intervals and for seeded random ones. On x86-64 the
// operations divide with the processor's instruction at run time, so this is
// where the other path is held to the same answers.

#include "extended/software/reciprocal_division.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

namespace TEST_FILE {

namespace {

using namespace extended;
using namespace extended::software;

constexpr std::uint64_t top = std::uint64_t{1} << 63;

void expectExactDivision(std::uint64_t high, std::uint64_t low, std::uint64_t d)
{
    high %= d;
    std::uint64_t reciprocal = reciprocalOf(d);
    ASSERT_EQ(reciprocal, static_cast<std::uint64_t>((~WideInteger{0}) / d)) << std::hex << "d " << d;
    WideInteger dividend = wideOf(high, low);
    QuotientRemainder expected = {static_cast<std::uint64_t>(dividend / d), static_cast<std::uint64_t>(dividend % d)};
    for (QuotientRemainder got : {divideByReciprocal(high, low, d, reciprocal), divideWide(high, low, d)}) {
        ASSERT_EQ(got.quotient, expected.quotient) << std::hex << high << ":" << low << " / " << d;
        ASSERT_EQ(got.remainder, expected.remainder) << std::hex << high << ":" << low << " / " << d;
    }
}

static_assert(reciprocalOf(top) == ~std::uint64_t{0});
static_assert(reciprocalOf(~std::uint64_t{0}) == 1);

TEST(ReciprocalDivision, DivisorsAtTheEndsOfTheStartIntervals)
{
    // The table's intervals are those of the divisor's top nine bits.
    for (std::uint64_t k = 0; k < 256; k++) {
        std::uint64_t start = top | (k << 55);
        std::uint64_t end = start | ((std::uint64_t{1} << 55) - 1);
        for (std::uint64_t d : {start, start + 1, end - 1, end}) {
            expectExactDivision(d - 1, ~std::uint64_t{0}, d);
            expectExactDivision(0, 0, d);
            expectExactDivision(d >> 1, d, d);
        }
    }
}

TEST(ReciprocalDivision, SeededRandomDividendsAndDivisors)
{
    std::mt19937_64 random(20);
    for (int n = 0; n < 200000; n++) {
        std::uint64_t d = random() | top;
        if (n % 3 == 0) d &= ~(random() >> (random() & 63)) | top;  // long runs of zeros
        std::uint64_t high = n % 5 == 0 ? d - 1 - (random() & 3) : random();
        expectExactDivision(high, n % 2 == 0 ? 0 : random(), d);
    }
}

}  // namespace

}  // namespace TEST_FILE
