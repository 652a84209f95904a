/*
 * Checks the text of hexText8 against a table of 32-bit values, where 0 shows the full zero
 * padding, 0xDEADBEEF the upper-case letters, and 0xFFFFFFFF the largest value.
 */
#include "textio/hex_format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "support/short_text_string.h"

namespace TEST_FILE {

namespace {

struct HexCase {
    std::uint32_t value;
    const char* text;
};

TEST(HexText8, GivesEightUpperCaseDigitsWithLeadingZeros)
{
    const HexCase cases[] = {
        {0, "00000000"},           {0xAu, "0000000A"},        {0x401A2Bu, "00401A2B"},
        {0x10000000u, "10000000"}, {0xDEADBEEFu, "DEADBEEF"}, {0xFFFFFFFFu, "FFFFFFFF"},
    };
    for (const HexCase& c : cases) EXPECT_EQ(textOf(hexText8(c.value)), c.text) << c.value;
}

}  // namespace

}  // namespace TEST_FILE
