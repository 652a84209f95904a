#include "extended/x87/x87_truncation.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <cstring>
#include <cstdio>
#include <random>
#include <string>

#include "platform/x86/control_words.h"
#include "support/extended_values.h"
#include "support/long_double_bits.h"
#include "support/x87_state.h"

namespace TEST_FILE {

using namespace extended;

namespace {

// The 80 significant bits of an extended value: sign, exponent, significand.
bool sameBits(long double a, long double b) { return std::memcmp(&a, &b, 10) == 0; }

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
        long double integerPart = truncX87(c.value);
        std::uint16_t afterTrunc = readControlWord();
        long double fraction = fracX87(c.value);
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

TEST(X87Truncation, CutsTowardZeroUnderTheDefaultWord) { expectTableUnder(0x037F, true); }

// The program's own word unmasks invalid operation, zero division and
// overflow; none of the cases may raise them.
TEST(X87Truncation, CutsTowardZeroUnderTheProgramWord) { expectTableUnder(defaultX87ControlWord, true); }

// Rounding up and rounding down in the caller's word must not leak into the
// cut, and the caller's word comes back unchanged.
TEST(X87Truncation, CutsTowardZeroWhateverTheCallerRounds)
{
    expectTableUnder(0x0B7F, false);  // rounding up
    expectTableUnder(0x077F, false);  // rounding down
}

TEST(X87Truncation, KeepsTheCallersPrecisionControl)
{
    // A 53-bit precision word must come back as it was, although the cut
    // itself runs with the 64-bit significand.
    const std::uint16_t saved = readControlWord();
    loadControlWord(0x027F);
    std::uint16_t loaded = readControlWord();
    long double integerPart = truncX87(9223372036854775807.5L);
    std::uint16_t after = readControlWord();
    loadControlWord(saved);
    EXPECT_EQ(loaded, 0x027F);
    EXPECT_EQ(after, loaded);
    EXPECT_TRUE(sameBits(integerPart, 9223372036854775807.0L));
}

// The truncating store against the control-word way on random values of
// every sign and of every exponent from 2^-80 to 2^80 (both sides of the
// 2^63 where the ways divide), and now and then of any exponent, under
// callers' words that round to nearest, up, down and to 53 bits.
long double randomExtended(std::mt19937_64& random)
{
    std::uint16_t exponent = random() % 8 == 0 ? static_cast<std::uint16_t>(random() % 0x7FFF)
                                               : static_cast<std::uint16_t>(16383 - 80 + random() % 161);
    std::uint64_t significand = random() | (exponent == 0 ? 0 : 1ull << 63);
    std::uint16_t sign = (random() & 1) != 0 ? 0x8000 : 0;
    long double v;
    unsigned char bytes[sizeof v] = {};
    std::memcpy(bytes, &significand, sizeof significand);
    std::uint16_t signAndExponent = sign | exponent;
    std::memcpy(bytes + 8, &signAndExponent, sizeof signAndExponent);
    std::memcpy(&v, bytes, sizeof v);
    return v;
}

// The subtraction runs under the caller's word: the empty volatile asm needs
// its result, and volatile asm statements keep their order, so it cannot move
// past the load of the saved word.
long double difference(long double a, long double b)
{
    long double d = a - b;
    asm volatile("" : "+t"(d));
    return d;
}

TEST(X87Truncation, BothWaysCutAlikeOnValuesOfEveryMagnitude)
{
    const std::uint16_t saved = readControlWord();
    std::mt19937_64 random(63);
    int failures = 0;
    int small = 0;
    const std::uint16_t callerWords[] = {0x037F, defaultX87ControlWord, 0x0B7F, 0x077F, 0x027F};
    for (std::uint16_t callerWord : callerWords) {
        for (int i = 0; i < 400000; i++) {
            long double v = randomExtended(random);
            loadControlWord(callerWord);
            long double reference = truncBySwitchingControlWord(v);
            long double cut = truncX87(v);
            long double fraction = fracX87(v);
            long double referenceFraction = difference(v, reference);
            bool inRange = __builtin_fabsl(v) < 0x1p63L;
            SmallIntegerPart bySwitching{};
            SmallIntegerPart byStore{};
            if (inRange) {
                bySwitching = cutSmallBySwitchingControlWord(v);
                if (truncatingStoreAvailable()) byStore = cutSmallByTruncatingStore(v);
            }
            loadControlWord(saved);

            bool same = sameBits(cut, reference) && sameBits(fraction, referenceFraction);
            if (inRange) {
                small++;
                long double magnitudeReference = reference == 0 ? 0.0L : reference;  // +0 for -0
                same = same && bySwitching.integer == static_cast<std::int64_t>(reference) &&
                       sameBits(bySwitching.value, magnitudeReference);
                if (truncatingStoreAvailable())
                    same = same && byStore.integer == bySwitching.integer && sameBits(byStore.value, bySwitching.value);
            }
            if (!same && ++failures <= 10)
                ADD_FAILURE() << "word " << std::hex << callerWord << ": " << bitsText(extendedOf(v));
        }
    }
    EXPECT_EQ(failures, 0);
    EXPECT_GT(small, 1000000);  // most values lie below 2^63, where the ways differ
}

// A processor without the truncating store (before SSE3) cuts by switching
// the control word: the cuts of the program are the same.
TEST(X87Truncation, WithoutTheTruncatingStoreTheControlWordIsSwitched)
{
    const extended::TruncatingStore saved = extended::truncatingStore;
    extended::truncatingStore = extended::TruncatingStore::absent;
    volatile long double values[] = {-2.5L, -2.7L, 0x1p70L};
    long double cut = truncX87(values[0]);
    SmallIntegerPart part = cutSmallX87(values[1]);
    long double large = truncX87(values[2]);
    extended::truncatingStore = saved;
    EXPECT_TRUE(sameBits(cut, -2.0L));
    EXPECT_EQ(part.integer, -2);
    EXPECT_TRUE(sameBits(part.value, -2.0L));
    EXPECT_TRUE(sameBits(large, 0x1p70L));
}

}  // namespace

}  // namespace TEST_FILE
