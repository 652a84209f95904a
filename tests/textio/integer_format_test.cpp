/*
 * Checks formatInteger first against hand-written texts at the edges of the 32-bit range, then
 * against std::to_string at evenly spaced values across it.
 */
#include "textio/integer_format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "support/short_text_string.h"

namespace TEST_FILE {

namespace {

struct IntegerCase {
    std::int32_t value;
    const char* text;
};

TEST(FormatInteger, WritesSignAndDigitsWithoutPadding)
{
    const IntegerCase cases[] = {
        {0, "0"},
        {7, "7"},
        {10, "10"},
        {-1, "-1"},
        {-25536, "-25536"},
        {1000000000, "1000000000"},
        {2147483647, "2147483647"},
        {-2147483647 - 1, "-2147483648"},
    };
    for (const IntegerCase& c : cases) EXPECT_EQ(textOf(formatInteger(c.value)), c.text) << c.value;
}

TEST(FormatInteger, MatchesDecimalConversionOverTheWholeRange)
{
    // Steps through the range with a stride that hits every digit count and
    // both signs.
    for (std::int64_t v = INT32_MIN; v <= INT32_MAX; v += 2147483647 / 9973) {
        // The counter is 64 bits wide because the last step goes past INT32_MAX; a 32-bit one
        // would overflow there. Inside the loop the value fits, so the cast loses nothing.
        std::int32_t value = static_cast<std::int32_t>(v);
        EXPECT_EQ(textOf(formatInteger(value)), std::to_string(value));
    }
}

}  // namespace

}  // namespace TEST_FILE
