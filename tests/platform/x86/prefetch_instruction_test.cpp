/*
 * Checks how a prefetch instruction is recognised from the bytes at its start. Each case gives a
 * few leading bytes and a filler, which windowOf expands to a full window; the same cases then run
 * once on the bytes directly and once through their address. Two further tests cover addresses
 * where the window cannot be read, wholly or in part, and there the answer must be no prefetch.
 */
#include "platform/x86/prefetch_instruction.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>
#include <ostream>

#include "support/test_handles.h"

namespace TEST_FILE {

namespace {

struct PrefetchCase {
    const char* name;
    std::vector<std::uint8_t> start;  // the rest of the 16 bytes is filler
    std::uint8_t filler;
    bool prefetch;
};

std::ostream& operator<<(std::ostream& out, const PrefetchCase& c) { return out << c.name; }

// Wraps the array so that a window can be returned by value and assigned as a whole.
struct Window {
    std::uint8_t bytes[instructionWindow];
};

// Fills the window first and then lays the start over it: {0x0F, 0x0D, 0x08} with filler 0x90
// gives 0F 0D 08 90 90 and so on. The start must not be longer than instructionWindow, as nothing
// here cuts it short.
Window windowOf(const PrefetchCase& c)
{
    Window window;
    for (std::uint8_t& byte : window.bytes) byte = c.filler;
    int i = 0;
    for (std::uint8_t byte : c.start) window.bytes[i++] = byte;
    return window;
}

class PrefetchInstructionTest : public testing::TestWithParam<PrefetchCase> {};

TEST_P(PrefetchInstructionTest, DecidesOnTheBytes)
{
    Window window = windowOf(GetParam());
    EXPECT_EQ(startsWithPrefetch(window.bytes), GetParam().prefetch);
}

TEST_P(PrefetchInstructionTest, ReadsTheBytesAtAnAddress)
{
    // One window at a fixed address is overwritten in full for each case, so no bytes carry over
    // from the case before.
    static Window window;
    window = windowOf(GetParam());
    EXPECT_EQ(isPrefetchInstruction(reinterpret_cast<std::uintptr_t>(window.bytes)), GetParam().prefetch);
}

// The limits come from the 16-byte window: fourteen prefixes leave room for exactly the two opcode
// bytes, while fifteen leave only the 0x0F, and the byte that would decide lies outside. An empty
// start with filler 0x66 is prefixes to the end, with no opcode at all. A REX byte (0x48) before
// the opcode is expected to give false.
INSTANTIATE_TEST_SUITE_P(
    Bytes, PrefetchInstructionTest,
    testing::Values(
        PrefetchCase{"prefetchw", {0x0F, 0x0D, 0x08}, 0x90, true},
        PrefetchCase{"prefetchnta", {0x0F, 0x18, 0x00}, 0x90, true},
        PrefetchCase{"prefetcht0WithSegment", {0x3E, 0x0F, 0x18, 0x08}, 0x90, true},
        PrefetchCase{
            "everyPrefix", {0x26, 0x2E, 0x36, 0x3E, 0x64, 0x65, 0x66, 0x67, 0xF0, 0xF2, 0xF3, 0x0F, 0x18}, 0x90, true},
        PrefetchCase{"fourteenPrefixes",
                     {0x66, 0x66, 0x66, 0x66, 0x66, 0x66, 0x66, 0x66, 0x66, 0x66, 0x66, 0x66, 0x66, 0x66, 0x0F, 0x0D},
                     0x90,
                     true},
        PrefetchCase{"fifteenPrefixes", {}, 0x66, false},
        PrefetchCase{"fifteenPrefixesThenTwoByteOpcode",
                     {0x66, 0x66, 0x66, 0x66, 0x66, 0x66, 0x66, 0x66, 0x66, 0x66, 0x66, 0x66, 0x66, 0x66, 0x66, 0x0F},
                     0x0F,
                     false},
        PrefetchCase{"otherTwoByteOpcode", {0x0F, 0x28, 0xC0}, 0x90, false},
        PrefetchCase{"ud2", {0x0F, 0x0B}, 0x90, false}, PrefetchCase{"lowByteNotEscape", {0x0D, 0x18}, 0x90, false},
        PrefetchCase{"zeroByte", {0x00, 0x0D}, 0x90, false}, PrefetchCase{"move", {0x8B, 0x0F, 0x18}, 0x90, false},
        PrefetchCase{"rexPrefix", {0x48, 0x0F, 0x18}, 0x90, false},
        PrefetchCase{"vexPrefix", {0xC5, 0x0F, 0x18}, 0x90, false}));

TEST(PrefetchInstructionRead, UnreadableAddressIsNoPrefetch)
{
    EXPECT_FALSE(isPrefetchInstruction(0));
    // Not null, but still in the lowest page, which is not mapped; a test for zero alone would not
    // be enough.
    EXPECT_FALSE(isPrefetchInstruction(16));
}

// A prefetch at the end of a readable page: all 16 bytes of the window must be
// readable, so it counts only where the window ends inside the page.
TEST(PrefetchInstructionRead, WholeWindowMustBeReadable)
{
    GuardedPage guarded = mapGuardedPage();
    ASSERT_NE(guarded.bytes, nullptr);
    std::uint8_t* bytes = guarded.bytes;
    long page = guarded.size;
    auto address = [&](long offset) { return reinterpret_cast<std::uintptr_t>(bytes + offset); };

    // The window from page - 16 ends on the last byte of the page, so it is just readable.
    bytes[page - 16] = 0x0F;
    bytes[page - 15] = 0x18;
    EXPECT_TRUE(isPrefetchInstruction(address(page - 16)));
    bytes[page - 2] = 0x0F;
    bytes[page - 1] = 0x18;
    // Both opcode bytes are readable here, but the window runs 14 bytes past the page, so the
    // answer is no.
    EXPECT_FALSE(isPrefetchInstruction(address(page - 2)));
    EXPECT_FALSE(isPrefetchInstruction(address(page)));
    unmapGuardedPage(guarded);
}

}  // namespace

}  // namespace TEST_FILE
