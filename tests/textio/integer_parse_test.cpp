/*
 * Runs parseInteger over tables of valid and malformed tokens and checks both fields of its
 * result. An errorPosition of 0 means success; otherwise it is the 1-based position where parsing
 * failed, and the value is then 0. Separate tests cover overlong digit runs, the length bound and
 * leading blanks.
 */
#include "textio/integer_parse.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

namespace TEST_FILE {

namespace {

IntegerParse parseText(const std::string& text)
{
    // The parser gets a pointer and a length, so the text must outlive the call; the string
    // parameter does.
    return parseInteger({reinterpret_cast<const std::uint8_t*>(text.data()), static_cast<int>(text.size())});
}

struct IntegerTokenCase {
    const char* token;
    std::int32_t value;
};

// GoogleTest finds this by argument-dependent lookup and shows the token as the parameter, so it
// has to stay in the namespace of the row type.
void PrintTo(const IntegerTokenCase& row, std::ostream* out) { *out << row.token; }

class ValidIntegerTokens : public testing::TestWithParam<IntegerTokenCase> {};

TEST_P(ValidIntegerTokens, ConvertToTheirValue)
{
    IntegerParse parsed = parseText(GetParam().token);
    EXPECT_EQ(parsed.errorPosition, 0);
    EXPECT_EQ(parsed.value, GetParam().value);
}

// Prefixed tokens may fill all 32 bits and are read as a signed pattern: "$FFFFFFFF" is -1, and a
// minus sign then negates it, so "-$FFFFFFFF" is 1. Plain decimal tokens must fit the signed
// range. Leading zeros do not count against the size.
INSTANTIATE_TEST_SUITE_P(
    Table, ValidIntegerTokens,
    testing::Values(IntegerTokenCase{"42", 42}, IntegerTokenCase{"+17", 17}, IntegerTokenCase{"-0", 0},
                    IntegerTokenCase{"0", 0}, IntegerTokenCase{"000", 0}, IntegerTokenCase{"007", 7},
                    IntegerTokenCase{"$1F", 31}, IntegerTokenCase{"x1F", 31}, IntegerTokenCase{"X1f", 31},
                    IntegerTokenCase{"0x1F", 31}, IntegerTokenCase{"0X1f", 31}, IntegerTokenCase{"%101", 5},
                    IntegerTokenCase{"&17", 15}, IntegerTokenCase{"2147483647", 2147483647},
                    IntegerTokenCase{"-2147483648", INT32_MIN}, IntegerTokenCase{"-2147483647", -2147483647},
                    IntegerTokenCase{"$FFFFFFFF", -1}, IntegerTokenCase{"$80000000", INT32_MIN},
                    IntegerTokenCase{"-$1", -1}, IntegerTokenCase{"-$FFFFFFFF", 1}, IntegerTokenCase{"-x10", -16},
                    IntegerTokenCase{"$00000000FF", 255}, IntegerTokenCase{"&37777777777", -1},
                    IntegerTokenCase{"%11111111111111111111111111111111", -1},
                    IntegerTokenCase{"0000000002147483647", 2147483647}, IntegerTokenCase{"-00", 0}));

struct MalformedIntegerCase {
    const char* token;
    int errorPosition;
};

void PrintTo(const MalformedIntegerCase& row, std::ostream* out) { *out << row.token; }

class MalformedIntegerTokens : public testing::TestWithParam<MalformedIntegerCase> {};

TEST_P(MalformedIntegerTokens, FailAtTheOffendingByteWithValueZero)
{
    IntegerParse parsed = parseText(GetParam().token);
    EXPECT_EQ(parsed.errorPosition, GetParam().errorPosition);
    EXPECT_EQ(parsed.value, 0);
}

// In "12abc" the third byte is wrong, giving 3. A token that ends too early fails one past its
// end: "" gives 1, "-" gives 2 and "0x" gives 3. A number that is too large fails at the digit
// that passes the bound, so "2147483648" gives 10.
INSTANTIATE_TEST_SUITE_P(
    Table, MalformedIntegerTokens,
    testing::Values(MalformedIntegerCase{"", 1}, MalformedIntegerCase{"2147483648", 10},
                    MalformedIntegerCase{"-2147483649", 11}, MalformedIntegerCase{"4294967295", 10},
                    MalformedIntegerCase{"$100000000", 10}, MalformedIntegerCase{"12abc", 3},
                    MalformedIntegerCase{"12.5", 3}, MalformedIntegerCase{"1,000", 2}, MalformedIntegerCase{"-", 2},
                    MalformedIntegerCase{"+", 2}, MalformedIntegerCase{"$", 2}, MalformedIntegerCase{"0x", 3},
                    MalformedIntegerCase{"&8", 2}, MalformedIntegerCase{"%2", 2}, MalformedIntegerCase{"--5", 2},
                    MalformedIntegerCase{"&40000000000", 12},
                    MalformedIntegerCase{"%100000000000000000000000000000000", 34}, MalformedIntegerCase{"1e5", 2},
                    MalformedIntegerCase{"$1G", 3}, MalformedIntegerCase{"99999999999", 10}));

TEST(IntegerParse, RunOfDigitsTooLargeFailsWhereTheBoundIsPassed)
{
    // Nine nines still fit below 2147483647 and the tenth does not, so the position stays 10
    // however many digits follow.
    std::string digits(255, '9');
    IntegerParse parsed = parseText(digits);
    EXPECT_EQ(parsed.errorPosition, 10);
    EXPECT_EQ(parsed.value, 0);
}

TEST(IntegerParse, OnlyTheGivenLengthIsLookedAt)
{
    // The bytes behind the token's length must not take part.
    const char text[] = "12x";
    IntegerParse parsed = parseInteger({reinterpret_cast<const std::uint8_t*>(text), 2});
    EXPECT_EQ(parsed.errorPosition, 0);
    EXPECT_EQ(parsed.value, 12);

    const char prefix[] = "0x1";
    // With a length of 1 only the "0" is seen. Reading the "x" behind it would turn a valid zero
    // into a prefix without digits.
    IntegerParse zero = parseInteger({reinterpret_cast<const std::uint8_t*>(prefix), 1});
    EXPECT_EQ(zero.errorPosition, 0);
    EXPECT_EQ(zero.value, 0);
}

TEST(IntegerParse, LeadingBlanksAndTabsArePassedOver)
{
    IntegerParse parsed = parseText(" \t -12");
    EXPECT_EQ(parsed.errorPosition, 0);
    EXPECT_EQ(parsed.value, -12);
}

}  // namespace

}  // namespace TEST_FILE
