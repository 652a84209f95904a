#include "textio/real_parse.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <ostream>
#include <random>
#include <string>

#include "support/extended_implementations.h"
#include "support/extended_values.h"
#if defined(STUDENT_RECORDS_X87_EXTENDED)
#include "support/long_double_bits.h"
#endif

namespace TEST_FILE {

// Every conversion runs on each implementation of the real: the tables'
// expected bits, the same for all of them, are given as the program's
// ExtendedReal.

namespace {

template <typename Real>
RealParseOf<Real> parseText(const std::string& text)
{
    return parseReal<Real>({reinterpret_cast<const std::uint8_t*>(text.data()), static_cast<int>(text.size())});
}

#if defined(STUDENT_RECORDS_X87_EXTENDED)
// On the x87 unit, under the default masked control word, an overflow only
// raises the flag; the program itself runs with overflow unmasked and stops.
constexpr std::uint16_t x87Overflow = 0x0008;

void clearX87Flags() { __asm__ __volatile__("fnclex" ::: "memory"); }

std::uint16_t x87Status()
{
    std::uint16_t status;
    __asm__ __volatile__("fnstsw %0" : "=am"(status)::"memory");
    return status;
}
#endif

// No overflow while the token converts: on the x87 unit its flag stays
// clear; in software an overflow would have stopped the test.
template <typename Real>
RealParseOf<Real> parseWithoutOverflow(const std::string& text)
{
#if defined(STUDENT_RECORDS_X87_EXTENDED)
    if constexpr (computedByX87<Real>) {
        clearX87Flags();
        RealParseOf<Real> parsed = parseText<Real>(text);
        EXPECT_EQ(x87Status() & x87Overflow, 0) << text;
        return parsed;
    }
#endif
    return parseText<Real>(text);
}

template <typename Real>
class RealParseOn : public testing::Test {
};
TYPED_TEST_SUITE(RealParseOn, ExtendedImplementations, ExtendedImplementationName);

struct RealTokenCase {
    const char* token;
    extended::ExtendedReal value;
};

void PrintTo(const RealTokenCase& row, std::ostream* out) { *out << row.token; }

template <typename Real>
void expectExactBits(const RealTokenCase& row)
{
    RealParseOf<Real> parsed = parseWithoutOverflow<Real>(row.token);
    EXPECT_EQ(parsed.errorPosition, 0);
    EXPECT_EQ(parsed.value.bits(), row.value.bits()) << row.token;
}

class ValidRealTokens : public testing::TestWithParam<RealTokenCase> {};

TEST_P(ValidRealTokens, ConvertToTheExactBitsInSoftware)
{
    expectExactBits<extended::SoftwareExtendedReal>(GetParam());
}

#if defined(STUDENT_RECORDS_X87_EXTENDED)
TEST_P(ValidRealTokens, ConvertToTheExactBitsOnTheX87Unit) { expectExactBits<extended::X87ExtendedReal>(GetParam()); }
#endif

// The expected values are exact constants or one correctly rounded operation
// on exact ones; a few exponent rows add the one more rounding that the
// scaling by an exact power of ten brings.
INSTANTIATE_TEST_SUITE_P(
    Table, ValidRealTokens,
    testing::Values(RealTokenCase{"3.75", extendedDouble(3.75)}, RealTokenCase{"3.", extendedInteger(3)},
                    RealTokenCase{".5", extendedDouble(0.5)}, RealTokenCase{"-.5", extendedDouble(-0.5)},
                    RealTokenCase{"1E2", extendedInteger(100)}, RealTokenCase{"1e+2", extendedInteger(100)},
                    RealTokenCase{"32e-1", nearestQuotient(32, 10)}, RealTokenCase{"-0", -extended::ExtendedReal()},
                    RealTokenCase{"-0.0", -extended::ExtendedReal()}, RealTokenCase{"0", extended::ExtendedReal()},
                    RealTokenCase{"+0.", extended::ExtendedReal()}, RealTokenCase{"2.8", nearestQuotient(28, 10)},
                    RealTokenCase{"0.1", nearestQuotient(1, 10)}, RealTokenCase{"+1.5", extendedDouble(1.5)},
                    RealTokenCase{"-7", extendedInteger(-7)}, RealTokenCase{"1e0", extendedInteger(1)},
                    RealTokenCase{"5e-0", extendedInteger(5)}, RealTokenCase{"12.5e3", extendedInteger(12500)},
                    RealTokenCase{"1e27", nearestProduct(1000000000, 1000000000000000000)},
                    RealTokenCase{"7e-3", nearestQuotient(7, 1000)},
                    RealTokenCase{"1.1e5", nearestQuotient(11, 10) * extendedInteger(100000)},
                    RealTokenCase{"1.23e-2", nearestQuotient(123, 100) / extendedInteger(100)},
                    RealTokenCase{"-2.5E+1", extendedInteger(-25)}, RealTokenCase{"0003.2500", extendedDouble(3.25)},
                    RealTokenCase{"1e-5000", extended::ExtendedReal()},
                    RealTokenCase{"-1e-5000", -extended::ExtendedReal()},
                    RealTokenCase{"18446744073709551615", extendedFromFields(0x403E, ~0ull)}));

struct MalformedRealCase {
    std::string token;
    int errorPosition;
};

void PrintTo(const MalformedRealCase& row, std::ostream* out) { *out << row.token; }

template <typename Real>
void expectFailure(const MalformedRealCase& row)
{
    RealParseOf<Real> parsed = parseText<Real>(row.token);
    EXPECT_EQ(parsed.errorPosition, row.errorPosition) << row.token;
    EXPECT_EQ(parsed.value.bits(), (extended::ExtendedBits{0, 0})) << row.token;
}

class MalformedRealTokens : public testing::TestWithParam<MalformedRealCase> {};

TEST_P(MalformedRealTokens, FailAtTheOffendingByteWithPositiveZeroInSoftware)
{
    expectFailure<extended::SoftwareExtendedReal>(GetParam());
}

#if defined(STUDENT_RECORDS_X87_EXTENDED)
TEST_P(MalformedRealTokens, FailAtTheOffendingByteWithPositiveZeroOnTheX87Unit)
{
    expectFailure<extended::X87ExtendedReal>(GetParam());
}
#endif

INSTANTIATE_TEST_SUITE_P(
    Table, MalformedRealTokens,
    testing::Values(MalformedRealCase{"", 1}, MalformedRealCase{"3,5", 2}, MalformedRealCase{".", 2},
                    MalformedRealCase{"e5", 1}, MalformedRealCase{"1e", 3}, MalformedRealCase{"1e+", 4},
                    MalformedRealCase{"1e-", 4}, MalformedRealCase{"1ex", 3}, MalformedRealCase{"1.2.3", 4},
                    MalformedRealCase{"3.5x", 4}, MalformedRealCase{"Inf", 1}, MalformedRealCase{"NaN", 1},
                    MalformedRealCase{"0x10", 2}, MalformedRealCase{"-", 2}, MalformedRealCase{"+-1", 2},
                    MalformedRealCase{"-.", 3}, MalformedRealCase{"-e5", 2}, MalformedRealCase{"1e5.", 4},
                    MalformedRealCase{"-3.5e2x", 7}, MalformedRealCase{std::string("3.5\xA0"), 4}));

TYPED_TEST(RealParseOn, PowerNearTheTopOfTheRangeIsFinite)
{
    using V = ExtendedValues<TypeParam>;
    RealParseOf<TypeParam> parsed = parseWithoutOverflow<TypeParam>("1e4932");
    EXPECT_EQ(parsed.errorPosition, 0);
    EXPECT_LT(parsed.value, V::infinite);
    EXPECT_NEAR((parsed.value / V::fields(0x7FFE, 0xD72CB2A95C7EF6CDull)).toDouble(), 1.0, 1e-15);  // 1e4932
}

#if defined(STUDENT_RECORDS_X87_EXTENDED)
// Under the default masked control word an overflow only raises the flag;
// the program itself runs with overflow unmasked and stops at that point.
struct OverflowCase {
    const char* token;
    int errorPosition;
    const char* outcome;  // "inf", "nan" or "zero": what the masked operations leave
};

void PrintTo(const OverflowCase& row, std::ostream* out) { *out << row.token; }

class OverflowingRealTokens : public testing::TestWithParam<OverflowCase> {};

TEST_P(OverflowingRealTokens, RaiseTheOverflowFlagOnTheX87Unit)
{
    clearX87Flags();
    RealParseOf<extended::X87ExtendedReal> parsed = parseText<extended::X87ExtendedReal>(GetParam().token);
    std::uint16_t status = x87Status();
    EXPECT_NE(status & x87Overflow, 0) << GetParam().token;
    EXPECT_EQ(parsed.errorPosition, GetParam().errorPosition) << GetParam().token;
    std::string outcome = GetParam().outcome;
    long double value = longDoubleOf(parsed.value);
    if (outcome == "inf") {
        EXPECT_TRUE(std::isinf(value) && value > 0) << GetParam().token;
    } else if (outcome == "nan") {
        EXPECT_TRUE(std::isnan(value)) << GetParam().token;
    } else {
        EXPECT_EQ(value, 0.0L) << GetParam().token;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, OverflowingRealTokens,
                         testing::Values(OverflowCase{"1e4933", 0, "inf"}, OverflowCase{"1.2e4932", 0, "inf"},
                                         // 0 x infinity: the power of ten overflowed while it was built
                                         OverflowCase{"0e10000", 0, "nan"},
                                         // scaled first, trailing bytes noticed only afterwards
                                         OverflowCase{"1e99999x", 8, "zero"},
                                         // the exponent's digits must not wrap to 1e0
                                         OverflowCase{"1e4294967296", 0, "inf"},
                                         OverflowCase{"1e99999999999999999999", 0, "inf"},
                                         // a power of ten beyond the range overflows for a negative exponent too
                                         OverflowCase{"1e-10000", 0, "zero"}));
#endif

TYPED_TEST(RealParseOn, NegativeExponentUnderflowsQuietly)
{
    using V = ExtendedValues<TypeParam>;
    RealParseOf<TypeParam> parsed = parseWithoutOverflow<TypeParam>("1e-4945");
    EXPECT_EQ(parsed.errorPosition, 0);
    EXPECT_GT(parsed.value, TypeParam());
    EXPECT_LT(parsed.value, V::smallestNormal);                                                    // a denormal value
    EXPECT_NEAR((parsed.value / V::fields(0x0000, 0x0000000000042F9Dull)).toDouble(), 1.0, 1e-5);  // 1e-4945
}

#if defined(STUDENT_RECORDS_X87_EXTENDED)
// A token of at most 19 significant digits without an exponent converts as one
// correct rounding of an exact quotient, as strtold does.
std::string randomDecimalToken(std::mt19937_64& random)
{
    auto pick = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    std::string token;
    int signKind = pick(0, 3);
    if (signKind == 0) token += '-';
    if (signKind == 1) token += '+';

    int significant = pick(1, 19);
    int integerDigits = pick(0, significant);
    int fractionDigits = significant - integerDigits;
    int leadingFractionZeros = integerDigits == 0 ? pick(0, 27 - fractionDigits < 8 ? 27 - fractionDigits : 8) : 0;
    int leadingIntegerZeros = pick(0, 3) == 0 ? pick(1, 5) : 0;

    token.append(leadingIntegerZeros, '0');
    for (int k = 0; k < integerDigits; k++) token += static_cast<char>('0' + pick(0, 9));
    bool point = fractionDigits + leadingFractionZeros > 0 || pick(0, 1) == 0;
    if (point) token += '.';
    token.append(leadingFractionZeros, '0');
    for (int k = 0; k < fractionDigits; k++) token += static_cast<char>('0' + pick(0, 9));
    if (integerDigits + fractionDigits + leadingIntegerZeros + leadingFractionZeros == 0) token += '0';
    return token;
}

TYPED_TEST(RealParseOn, AgreesWithStrtoldOnShortDecimalTokens)
{
    std::mt19937_64 random(20240607);
    int mismatches = 0;
    for (int n = 0; n < 100000; n++) {
        std::string token = randomDecimalToken(random);
        RealParseOf<TypeParam> parsed = parseText<TypeParam>(token);
        TypeParam expected = extendedOf<TypeParam>(std::strtold(token.c_str(), nullptr));
        ASSERT_EQ(parsed.errorPosition, 0) << token;
        if (parsed.value.bits() != expected.bits()) {
            if (++mismatches <= 5) ADD_FAILURE() << "token " << token;
        }
    }
    EXPECT_EQ(mismatches, 0);
}
#endif

}  // namespace

}  // namespace TEST_FILE
