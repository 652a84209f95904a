// The 128-bit integer of two halves, which the 32-bit processors compute
// with: every operation against the compiler's own 128-bit integer where the
// build has one, on edge and seeded random operands; and a table of results
// worked out by hand, which holds on every build.

#include "extended/paired_wide_integer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ios>
#include <random>
#include <vector>

namespace TEST_FILE {

namespace {

using extended::PairedWideInteger;

// All 64 bits set, 2^64 - 1: as a low half, adding 1 to it must carry.
constexpr std::uint64_t ones = ~std::uint64_t{0};
constexpr std::uint64_t topBit = std::uint64_t{1} << 63;

::testing::AssertionResult holds(PairedWideInteger got, std::uint64_t high, std::uint64_t low)
{
    // The halves are compared one by one, so these checks do not rest on the type's own ==, which
    // is itself under test.
    if (got.high() == high && got.low() == low) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << std::hex << "got " << got.high() << ":" << got.low() << ", expected "
                                         << high << ":" << low;
}

TEST(PairedWideInteger, ResultsWorkedOutByHand)
{
    PairedWideInteger allOnes(ones, ones);
    EXPECT_TRUE(holds(PairedWideInteger(0, ones) + 1, 1, 0));  // the carry into the high half
    EXPECT_TRUE(holds(PairedWideInteger(1, 0) - 1, 0, ones));  // the borrow from it
    EXPECT_TRUE(holds(allOnes + 1, 0, 0));                     // modulo 2^128
    EXPECT_TRUE(holds(0 - PairedWideInteger(1), ones, ones));
    // The sign must fill the high half too; a plain widening of the low 64 bits would give 0:ones.
    EXPECT_TRUE(holds(PairedWideInteger(-1), ones, ones));  // a negative integer taken modulo 2^128
    // (2^64 - 1)^2 = 2^128 - 2^65 + 1.
    EXPECT_TRUE(holds(PairedWideInteger::fullProduct(ones, ones), ones - 1, 1));
    // 2^63 x 2 = 2^64, the smallest product that leaves the low half empty.
    EXPECT_TRUE(holds(PairedWideInteger::fullProduct(topBit, 2), 1, 0));
    EXPECT_TRUE(holds(PairedWideInteger(3, 5) * PairedWideInteger(0, 7), 21, 35));
    EXPECT_TRUE(holds(PairedWideInteger(1, 0) << 63, topBit, 0));
    // A count of 64 or more moves bits from one half wholly into the other: bit 0 ends as bit 127,
    // the top of the high half.
    EXPECT_TRUE(holds(PairedWideInteger(0, 1) << 127, topBit, 0));
    EXPECT_TRUE(holds(PairedWideInteger(0, 0x8000000000000001) << 1, 1, 2));
    EXPECT_TRUE(holds(PairedWideInteger(topBit, 0) >> 127, 0, 1));
    // The low bit of the high half crosses over: 3 x 2^64 / 2 = 2^64 + 2^63.
    EXPECT_TRUE(holds(PairedWideInteger(3, 0) >> 1, 1, topBit));
    EXPECT_TRUE(holds(PairedWideInteger(0, 100) / 7, 0, 14));
    EXPECT_TRUE(holds(PairedWideInteger(0, 100) % 7, 0, 2));
    // 2^128 - 1 = 3 x 5 x 17 x 257 x 641 x 65537 x 274177 x 6700417 x 67280421310721.
    EXPECT_TRUE(holds(allOnes / 67280421310721, 0x42F00, 0xFFFFFFFFFFFBD0FF));
    // The divisor is one of the factors above, so nothing remains.
    EXPECT_TRUE(holds(allOnes % 67280421310721, 0, 0));
    // A divisor above 2^127: 2^128 - 1 = (2^127 + 1) + 2^127 - 2.
    EXPECT_TRUE(holds(allOnes / PairedWideInteger(topBit, 1), 0, 1));
    // 2^127 - 2 has the high half 2^63 - 1 and the low half 2^64 - 2.
    EXPECT_TRUE(holds(allOnes % PairedWideInteger(topBit, 1), topBit - 1, ones - 1));
    // Equality takes both halves.
    EXPECT_FALSE(PairedWideInteger(1, 5) == PairedWideInteger(2, 5));
    EXPECT_FALSE(PairedWideInteger(1, 5) == PairedWideInteger(1, 6));
    EXPECT_TRUE(PairedWideInteger(1, 5) == PairedWideInteger(1, 5));
    // A divisor above 2^127: the remainder passes 2^128 on its way.
    EXPECT_TRUE(holds(allOnes / PairedWideInteger(topBit | 1, 0), 0, 1));
    // The divisor is 2^127 + 2^64, which leaves 2^127 - 2^64 - 1.
    EXPECT_TRUE(holds(allOnes % PairedWideInteger(topBit | 1, 0), topBit - 2, ones));
    // The high halves decide, though the low half of the smaller value is the larger one.
    EXPECT_LT(PairedWideInteger(0, ones), PairedWideInteger(1, 0));
    // The cast keeps the lowest 32 bits: the high half 5 and the leading 1 of the low half are
    // dropped.
    EXPECT_EQ(static_cast<std::uint32_t>(PairedWideInteger(5, 0x123456789)), 0x23456789u);
    // The low half is 0 here, so a test of that half alone would give false.
    EXPECT_TRUE(static_cast<bool>(PairedWideInteger(1, 0)));
    EXPECT_FALSE(static_cast<bool>(PairedWideInteger(0, 0)));
}

// It serves constant tables too.
static_assert((PairedWideInteger(1) << 100) / (PairedWideInteger(1) << 60) == (PairedWideInteger(1) << 40));
// (2^128 - 2^65 + 1) + (2^65 - 2) = 2^128 - 1.
static_assert(PairedWideInteger::fullProduct(ones, ones) + (PairedWideInteger(0, ones) << 1) ==
              PairedWideInteger(ones, ones));

#if defined(__SIZEOF_INT128__)

__extension__ typedef unsigned __int128 NativeWide;

PairedWideInteger pairedOf(NativeWide w)
{
    return {static_cast<std::uint64_t>(w >> 64), static_cast<std::uint64_t>(w)};
}

// The high half is widened before the shift, since shifting a 64-bit value by 64 is undefined.
NativeWide nativeOf(PairedWideInteger w) { return (static_cast<NativeWide>(w.high()) << 64) | w.low(); }

::testing::AssertionResult same(const char* what, PairedWideInteger got, NativeWide expected, NativeWide a,
                                NativeWide b)
{
    // Compared as native integers; a and b serve only the failure message, and for the shifts b is
    // the count.
    if (nativeOf(got) == expected) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << what << std::hex << " of " << pairedOf(a).high() << ":" << pairedOf(a).low()
                                         << " and " << pairedOf(b).high() << ":" << pairedOf(b).low();
}

void expectEveryOperationAsNative(NativeWide a, NativeWide b, int count)
{
    // The count must lie in 0 to 127, because a native shift by 128 or more is undefined.
    PairedWideInteger pa = pairedOf(a), pb = pairedOf(b);
    EXPECT_TRUE(same("+", pa + pb, a + b, a, b));
    EXPECT_TRUE(same("-", pa - pb, a - b, a, b));
    EXPECT_TRUE(same("*", pa * pb, a * b, a, b));
    EXPECT_TRUE(same("&", pa & pb, a & b, a, b));
    EXPECT_TRUE(same("|", pa | pb, a | b, a, b));
    EXPECT_TRUE(same("^", pa ^ pb, a ^ b, a, b));
    EXPECT_TRUE(same("~", ~pa, ~a, a, b));
    EXPECT_TRUE(same("<<", pa << count, a << count, a, count));
    EXPECT_TRUE(same(">>", pa >> count, a >> count, a, count));
    // Only the low halves are multiplied; one native factor is widened first, or the product would
    // be cut to 64 bits.
    EXPECT_TRUE(same("full product", PairedWideInteger::fullProduct(pa.low(), pb.low()),
                     static_cast<NativeWide>(pa.low()) * pb.low(), a, b));
    // Native division by zero is undefined, and both the edges and the shifted random divisors can
    // be 0.
    if (b != 0) {
        EXPECT_TRUE(same("/", pa / pb, a / b, a, b));
        EXPECT_TRUE(same("%", pa % pb, a % b, a, b));
    }
    EXPECT_EQ(pa < pb, a < b);
    EXPECT_EQ(pa == pb, a == b);
}

TEST(PairedWideInteger, EveryOperationAsTheCompilersOwn)
{
    // Seven high halves with five low halves give 35 values, hence 1225 ordered pairs.
    std::vector<NativeWide> edges;
    for (std::uint64_t half : {std::uint64_t{0}, std::uint64_t{1}, topBit - 1, topBit, ones, std::uint64_t{0xFFFFFFFF},
                               std::uint64_t{0x100000000}})
        for (std::uint64_t other : {std::uint64_t{0}, std::uint64_t{1}, topBit, ones, std::uint64_t{0xFFFFFFFF}})
            edges.push_back((static_cast<NativeWide>(half) << 64) | other);
    // The count moves on with each pair, so the 1225 pairs go through all 128 shift counts at
    // least nine times.
    int count = 0;
    for (NativeWide a : edges)
        for (NativeWide b : edges) expectEveryOperationAsNative(a, b, count++ % 128);

    // The fixed seed brings a failing pair back when the same build runs again.
    std::mt19937_64 random(20261217);
    for (int i = 0; i < 20000; i++) {
        NativeWide a = (static_cast<NativeWide>(random()) << 64) | random();
        NativeWide b = (static_cast<NativeWide>(random()) << 64) | random();
        // Divisors of every width, so that every length of the division is met.
        b >>= random() % 128;
        expectEveryOperationAsNative(a, b, static_cast<int>(random() % 128));
    }
}

#endif

}  // namespace

}  // namespace TEST_FILE
