#include "textio/extended_rounding.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <cstring>

namespace {

std::uint16_t readControlWord()
{
    std::uint16_t word;
    asm volatile("fnstcw %0" : "=m"(word));
    return word;
}

void loadControlWord(std::uint16_t word)
{
    asm volatile("fnclex\n\tfldcw %0" : : "m"(word));
}

// The 80 significant bits of an extended value: sign, exponent, significand.
bool sameBits(long double a, long double b)
{
    return std::memcmp(&a, &b, 10) == 0;
}

struct RoundingCase {
    long double value;
    long double integerPart;
    long double fraction;
};

// 2^63 - 0.5 is exact in extended precision; rounding to nearest would give
// 2^63, so it shows a truncating rounding mode.
const RoundingCase roundingCases[] = {
    {2.75L, 2.0L, 0.75L},
    {-2.75L, -2.0L, -0.75L},
    {0.5L, 0.0L, 0.5L},
    {-0.5L, -0.0L, -0.5L},
    {1.0L, 1.0L, 0.0L},
    {-7.0L, -7.0L, 0.0L},
    {0x1.fffffffffffffffep-1L, 0.0L, 0x1.fffffffffffffffep-1L},  // 1 - 2^-64
    {0x1.fffffffffffffffep+0L, 1.0L, 0x1.fffffffffffffffcp-1L},  // 2 - 2^-63
    {9223372036854775807.5L, 9223372036854775807.0L, 0.5L},
    {-9223372036854775807.5L, -9223372036854775807.0L, -0.5L},
    {9223372036854775808.0L, 9223372036854775808.0L, 0.0L},
    {18446744073709551615.0L, 18446744073709551615.0L, 0.0L},
    {1e300L, 1e300L, 0.0L},
    {LDBL_MAX, LDBL_MAX, 0.0L},
    {1e-4000L, 0.0L, 1e-4000L},
    {-1e-4000L, -0.0L, -1e-4000L},
    {LDBL_TRUE_MIN, 0.0L, LDBL_TRUE_MIN},
};

// Under rounding down an exact zero difference is -0, so the sign of a zero
// fraction is compared only when the caller rounds to nearest.
void expectTableUnder(std::uint16_t callerWord, bool roundsToNearest)
{
    const std::uint16_t saved = readControlWord();
    for (const RoundingCase& c : roundingCases) {
        loadControlWord(callerWord);
        std::uint16_t loaded = readControlWord();
        long double integerPart = truncExtended(c.value);
        std::uint16_t afterTrunc = readControlWord();
        long double fraction = fracExtended(c.value);
        std::uint16_t afterFrac = readControlWord();
        loadControlWord(saved);

        EXPECT_EQ(afterTrunc, loaded);
        EXPECT_EQ(afterFrac, loaded);
        EXPECT_TRUE(sameBits(integerPart, c.integerPart)) << static_cast<double>(c.value);
        EXPECT_EQ(fraction, c.fraction) << static_cast<double>(c.value);
        if (roundsToNearest) {
            EXPECT_TRUE(sameBits(fraction, c.fraction)) << static_cast<double>(c.value);
        }
    }
}

TEST(ExtendedRounding, CutsTowardZeroUnderTheDefaultWord)
{
    expectTableUnder(0x037F, true);
}

// The program's own word unmasks invalid operation, zero division and
// overflow; none of the cases may raise them.
TEST(ExtendedRounding, CutsTowardZeroUnderTheProgramWord)
{
    expectTableUnder(0x1332, true);
}

// Rounding up and rounding down in the caller's word must not leak into the
// cut, and the caller's word comes back unchanged.
TEST(ExtendedRounding, CutsTowardZeroWhateverTheCallerRounds)
{
    expectTableUnder(0x0B7F, false);  // rounding up
    expectTableUnder(0x077F, false);  // rounding down
}

TEST(ExtendedRounding, KeepsTheCallersPrecisionControl)
{
    // A 53-bit precision word must come back as it was, although the cut
    // itself runs with the 64-bit significand.
    const std::uint16_t saved = readControlWord();
    loadControlWord(0x027F);
    std::uint16_t loaded = readControlWord();
    long double integerPart = truncExtended(9223372036854775807.5L);
    std::uint16_t after = readControlWord();
    loadControlWord(saved);
    EXPECT_EQ(loaded, 0x027F);
    EXPECT_EQ(after, loaded);
    EXPECT_TRUE(sameBits(integerPart, 9223372036854775807.0L));
}

}  // namespace
