#include "textio/real_format.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "extended/wide_integer.h"
#include "textio/digit_buffer.h"
#include "textio/format_constants.h"
#include "support/short_text_string.h"
#include "support/extended_implementations.h"
#include "support/extended_values.h"
#if defined(STUDENT_RECORDS_X87_EXTENDED)
#include "platform/x86/control_words.h"
#include "support/x87_state.h"
#endif

namespace TEST_FILE {

namespace {

// Every test of the formatter runs on each implementation of the real.
template <typename Real>
class FormatConstants : public testing::Test {
};
TYPED_TEST_SUITE(FormatConstants, ExtendedImplementations, ExtendedImplementationName);

template <typename Real>
class FormatReal : public testing::Test {
};
TYPED_TEST_SUITE(FormatReal, ExtendedImplementations, ExtendedImplementationName);

template <typename Real>
class FormatRealCrossCheck : public testing::Test {
};
TYPED_TEST_SUITE(FormatRealCrossCheck, ExtendedImplementations, ExtendedImplementationName);

template <typename Real>
std::string format(const Real& x, int decimals, int width)
{
    return textOf(formatReal(x, decimals, width));
}

template <typename Real>
std::string formatDouble(double x, int decimals, int width)
{
    return format(Real::fromDouble(x), decimals, width);
}

template <typename Real>
void expectBits(const Real& v, std::uint16_t signAndExponent, std::uint64_t significand)
{
    EXPECT_EQ(v.bits(), (extended::ExtendedBits{signAndExponent, significand}));
}

// ---------------------------------------------------------------------------
// The constants.

TYPED_TEST(FormatConstants, ToleranceIsTheFixedPattern)
{
    using V = ExtendedValues<TypeParam>;
    TypeParam t = formatTolerance<TypeParam>();
    expectBits(t, 0x3FCD, 0x901D7CF73AB0ACCAull);
    EXPECT_EQ(t.toDouble(), std::ldexp(static_cast<double>(0x901D7CF73AB0ACCAull), -113));
    EXPECT_LT(t, V::quotient(1, 1000000000000000));
    EXPECT_GT(t, V::quotient(99999999999999999, 100000000000000000) / V::integer(1000000000000000));
}

// The expected patterns were worked out with exact rational arithmetic,
// rounding to a 64-bit significand, to nearest with ties to even.
TYPED_TEST(FormatConstants, LimitsAreRoundedInExtendedPrecision)
{
    FormatLimits<TypeParam> limits = formatLimits<TypeParam>();
    expectBits(limits.belowOne, 0x3FFE, 0xFFFFFFFFFFFFB7F1ull);
    expectBits(limits.belowTenth, 0x3FFB, 0xCCCCCCCCCCCA8C57ull);
    expectBits(limits.belowFive, 0x4001, 0x9FFFFFFFFFFFF6FEull);
}

// The compiler works the constants out; the run-time arithmetic, doing the
// same operations on operands it cannot see through, must get the same bits.
template <typename Real>
Real atRunTime(const Real& value)
{
    volatile std::uint16_t signAndExponent = value.bits().signAndExponent;
    volatile std::uint64_t significand = value.bits().significand;
    return Real::fromBits({signAndExponent, significand});
}

TYPED_TEST(FormatConstants, CompilerAndRunTimeRoundAlike)
{
    using Real = TypeParam;
    using V = ExtendedValues<Real>;
    Real t = atRunTime(formatTolerance<Real>());
    Real one = atRunTime(V::integer(1)), tenth = atRunTime(V::fields(0x3FFB, 0xCCCCCCCCCCCCCCCDull));
    Real five = atRunTime(V::integer(5)), ten = atRunTime(V::integer(10));
    Real half = atRunTime(V::fromDouble(0.5));
    EXPECT_EQ(atRunTime(one / ten).bits(), tenth.bits());
    constexpr FormatLimits<Real> limits = formatLimits<Real>();
    EXPECT_EQ((one - t).bits(), limits.belowOne.bits());
    EXPECT_EQ((tenth - t).bits(), limits.belowTenth.bits());
    EXPECT_EQ((five - t).bits(), limits.belowFive.bits());

    constexpr HalfUnits<Real> units = halfUnits<Real>();
    Real power = one;
    for (int p = 0; p <= realDecimalsLimit; p++) {
        Real unit = half / power;
        EXPECT_EQ(unit.bits(), units.ofDecimals[p].bits()) << p << " decimals";
        power = atRunTime(ten * power);
    }
}

// ---------------------------------------------------------------------------
// The digit buffer.

DigitBuffer bufferOf(const char* digits)
{
    DigitBuffer buffer{};
    buffer.count = static_cast<int>(std::strlen(digits));
    std::memcpy(buffer.digits, digits, static_cast<std::size_t>(buffer.count));
    return buffer;
}

TEST(IncrementDigit, CarriesLeftUntilADigitTakesIt)
{
    struct Case {
        const char* before;
        int index;
        const char* after;
    };
    const Case cases[] = {
        {"0123", 3, "0124"},
        {"0129", 3, "0130"},
        {"0199", 3, "0200"},
        {"0999", 3, "1000"},  // the carry ends in the guard digit
        {"0999", 1, "1099"},  // digits right of the index stay
        {"0", 0, "1"},        // only the guard digit
        {"09999999999999999", 16, "10000000000000000"},
    };
    for (const Case& c : cases) {
        DigitBuffer buffer = bufferOf(c.before);
        incrementDigit(buffer, c.index);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(buffer.digits), static_cast<std::size_t>(buffer.count)),
                  c.after)
            << c.before << " at " << c.index;
    }
}

// A digit of 10 carries into the digit before it; a full buffer (the guard
// digit and 16 significant ones) takes no more digits.
TEST(AppendDigit, ATenCarriesAndAFullBufferTakesNoMore)
{
    DigitBuffer carried = bufferOf("019");
    appendDigit(carried, 10);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(carried.digits), static_cast<std::size_t>(carried.count)),
              "0200");
    DigitBuffer full = bufferOf("01234567890123456");
    ASSERT_EQ(full.count, 1 + realSignificantDigits);
    appendDigit(full, 7);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(full.digits), static_cast<std::size_t>(full.count)),
              "01234567890123456");
}

// ---------------------------------------------------------------------------
// Fixed tables.

struct RealCase {
    double value;
    const char* text;
};

// 2 decimals, width 3; each value is the double nearest to the literal.
const RealCase workedExamples[] = {
    {3.5, "3.50"},
    {3.75, "3.75"},
    {3.25, "3.25"},
    {2.8, "2.80"},
    {42, "42.00"},
    {0.0, "0.00"},
    {-0.0, "-0.00"},
    {-1, "-1.00"},
    {-2.5, "-2.50"},
    {2.675, "2.67"},  // 2.67499999999999982236...
    {1.005, "1.00"},  // 1.00499999999999989341...
    {8.675, "8.68"},  // 8.67500000000000071054...
    {0.125, "0.12"},  // exact halves: the extended sum decides
    {0.375, "0.37"},
    {0.625, "0.63"},
    {0.875, "0.88"},
    {2.125, "2.12"},
    {0.004, "0.00"},
    {-0.004, "-0.00"},
    {0.005, "0.01"},  // 0.00500000000000000010...
    {0.015, "0.01"},  // 0.01499999999999999944...
    {0.6666666666666666, "0.67"},
    {9.999, "10.00"},
    {99.995, "100.00"},  // 99.99500000000000454...
    {0.9999999999999999, "1.00"},
    {12345.6789, "12345.68"},
    {1000000000000000.5, "1000000000000001.00"},
    {123456789012345.678, "123456789012345.70"},
    {123456789012345678.0, "123456789012345700.00"},
    {1e20, "100000000000000000000.00"},
    {9.99e35, "999000000000000000000000000000000000.00"},
    {1e36, " 1.000000000000000E+036"},
    {-1e40, "-1.000000000000000E+040"},
    {1.7976931348623157e308, " 1.797693134862316E+308"},
    {1e-300, "0.00"},
};

TYPED_TEST(FormatReal, WorkedExamplesWithTwoDecimals)
{
    for (const RealCase& c : workedExamples) EXPECT_EQ(formatDouble<TypeParam>(c.value, 2, 3), c.text) << c.value;
}

#if defined(STUDENT_RECORDS_X87_EXTENDED)
// The program runs with invalid operation, zero division and overflow
// unmasked; on the x87 unit no double may raise them while being formatted.
TEST(FormatRealOnX87, WorkedExamplesUnderTheProgramControlWord)
{
    const std::uint16_t saved = readControlWord();
    for (const RealCase& c : workedExamples) {
        loadControlWord(defaultX87ControlWord);
        std::uint16_t loaded = readControlWord();  // reserved bit 6 reads as set
        ShortText<255> text = formatReal(extended::X87ExtendedReal::fromDouble(c.value), 2, 3);
        std::uint16_t after = readControlWord();
        loadControlWord(saved);
        EXPECT_EQ(after, loaded);
        EXPECT_EQ(textOf(text), c.text) << c.value;
    }
}
#endif

template <typename Real>
struct WidthCase {
    Real value;
    int decimals;
    int width;
    const char* text;
};

TYPED_TEST(FormatReal, OtherDecimalsAndWidths)
{
    using V = ExtendedValues<TypeParam>;
    const WidthCase<TypeParam> cases[] = {
        {V::fromDouble(3.5), 2, 6, "  3.50"},
        {V::fromDouble(3.5), 2, 3, "3.50"},
        {V::fromDouble(3.5), 2, 0, "3.50"},
        {V::fromDouble(3.5), 2, -5, "3.50"},
        {V::fromDouble(-3.5), 1, 7, "   -3.5"},
        {V::product(1000000000000000000, 1000000000000000000), 2, 25, "   1.000000000000000E+036"},
        {V::fromDouble(2.5), 0, 0, "3"},  // half a unit rounds up
        {V::fromDouble(0.5), 0, 0, "1"},
        {V::quotient(49, 100), 0, 0, "0"},
        {V::quotient(-49, 100), 0, 0, "-0"},
        {V::fromDouble(2.5), -1, 0, "3"},   // a negative count of decimals is taken as 0
        {V::quotient(1, 20), 1, 0, "0.1"},  // 0.05000000000000000000271 in extended precision
        {V::quotient(1, 10), 16, 0, "0.1000000000000000"},
        {V::fromDouble(0.9999999999999999), 16, 0,
         "1.0000000000000000"},                             // within the tolerance of 1: 15 digits after a leading 0
        {V::quotient(1, 10), 40, 0, "0.1000000000000000"},  // more than 16 decimals are taken as 16
        {V::quotient(1, 3), 16, 0, "0.3333333333333333"},
        {V::fromDouble(123.456), 16, 0, "123.4560000000000000"},  // 16 significant digits, then zeros
        {V::quotient(1, 100000), 16, 0, "0.0000100000000000"},    // leading zeros use up decimals
        {V::fromDouble(0.00123456789), 5, 0, "0.00123"},
        {V::fields(0x3FF8, 0xA3D70A3D70A3D694ull), 2, 0, "0.01"},    // 9.9999999999999999e-3
        {V::fromDouble(1e23), 2, 0, "100000000000000000000000.00"},  // 99999999999999991611392
        {V::product(1234567890123456789, 10), 0, 0, "12345678901234570000"},
        {V::product(100000000000000000, 1000000000000000000), 0, 0, "100000000000000000000000000000000000"},
        {V::largest, 2, 3, " 1.189731495357232E+4932"},
        {V::smallestDenormal, 2, 3, "0.00"},
        {-V::smallestDenormal, 3, 3, "-0.000"},
    };
    for (const WidthCase<TypeParam>& c : cases)
        EXPECT_EQ(format(c.value, c.decimals, c.width), c.text)
            << bitsText(c.value) << " decimals " << c.decimals << " width " << c.width;
}

TYPED_TEST(FormatReal, ValuesThatAreNotNumbers)
{
    using V = ExtendedValues<TypeParam>;
    const TypeParam infinity = V::infinite;
    const TypeParam quietNan = V::quietNan;
    EXPECT_EQ(format(infinity, 2, 3), "+Inf");
    EXPECT_EQ(format(-infinity, 2, 3), "-Inf");
    EXPECT_EQ(format(quietNan, 2, 3), "Nan");
    EXPECT_EQ(format(-quietNan, 2, 3), "Nan");
    EXPECT_EQ(format(V::fields(0x7FFF, 0xC000000000000001ull), 2, 0), "Nan");
    EXPECT_EQ(format(infinity, 2, 7), "   +Inf");
    EXPECT_EQ(format(quietNan, 0, 5), "  Nan");
}

TYPED_TEST(FormatReal, WidthAboveTheTextCapacityIsCapped)
{
    std::string text = formatDouble<TypeParam>(3.5, 2, 1000);
    ASSERT_EQ(text.size(), 255u);
    EXPECT_EQ(text.find_first_not_of(' '), 251u);
    EXPECT_EQ(text.substr(251), "3.50");

    EXPECT_EQ(formatDouble<TypeParam>(3.5, 2, 255), text);
    EXPECT_EQ(formatDouble<TypeParam>(3.5, 2, 254).size(), 254u);
}

// ---------------------------------------------------------------------------
// Cross-checks with the C library, which prints the exact decimal value of a
// double rounded to nearest (ties to even).

using Wide = extended::WideInteger;

// How far x * 10^decimals lies from the nearest k + 1/2, in units of its
// last decimal, computed exactly from the bits of x.
double distanceFromHalf(double x, int decimals)
{
    if (x == 0.0) return 0.5;
    int binaryExponent;
    double mantissa = std::frexp(std::fabs(x), &binaryExponent);
    std::uint64_t m = static_cast<std::uint64_t>(std::ldexp(mantissa, 53));
    int shift = 53 - binaryExponent;  // |x| = m * 2^-shift
    if (shift <= 0) return 0.5;       // an integer
    if (shift > 120) return 0.5;      // |x| < 2^-67: far below any half with <= 16 decimals

    Wide scaled = m;
    for (int i = 0; i < decimals; i++) scaled *= 10;
    Wide denominator = static_cast<Wide>(1) << shift;
    Wide remainder = scaled & (denominator - 1);
    Wide half = denominator >> 1;
    Wide difference = remainder > half ? remainder - half : half - remainder;
    return static_cast<double>(difference) / static_cast<double>(denominator);
}

std::string libraryFixed(double x, int decimals)
{
    char text[400];
    std::snprintf(text, sizeof text, "%.*f", decimals, x);
    return text;
}

// Rounding in extended precision is off from the exact value by about 1e-19
// in absolute terms; values whose exact value is closer than 1e-17 to a
// decimal half are left out (an exact half rounds up here, to even there).
bool nearDecimalHalf(double x, int decimals)
{
    return distanceFromHalf(x, decimals) < 1e-17 * std::pow(10.0, decimals);
}

struct CrossCheckTally {
    int compared = 0;
    int skipped = 0;
    int failures = 0;
};

template <typename Real>
void crossCheck(double x, int decimals, CrossCheckTally& tally)
{
    if (nearDecimalHalf(x, decimals)) {
        tally.skipped++;
        return;
    }
    tally.compared++;
    std::string expected = libraryFixed(x, decimals);
    std::string actual = formatDouble<Real>(x, decimals, 0);
    if (actual != expected && ++tally.failures <= 20)
        ADD_FAILURE() << std::hexfloat << x << std::defaultfloat << " (" << libraryFixed(x, 30) << ") decimals "
                      << decimals << ": " << actual << " instead of " << expected;
}

TYPED_TEST(FormatRealCrossCheck, TwoDecimalsMatchTheLibraryBelow1e13)
{
    std::mt19937_64 random(20240611);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    CrossCheckTally tally;
    for (int i = 0; i < 200000; i++) {
        double x;
        switch (i % 4) {
        case 0: x = std::pow(10.0, -6.0 + 19.0 * unit(random)); break;  // 1e-6 to 1e13
        case 1: x = 5.0 * unit(random); break;                          // grade points
        case 2: {
            // Short decimals such as 2.675, whose doubles lie close to a half.
            int places = 3 + static_cast<int>(random() % 4);
            double scale = std::pow(10.0, places);
            x = std::floor(unit(random) * 1e4 * scale) / scale;
            break;
        }
        default: x = std::ldexp(unit(random), static_cast<int>(random() % 40) - 20); break;
        }
        if (random() & 1) x = -x;
        crossCheck<TypeParam>(x, 2, tally);
    }
    EXPECT_EQ(tally.failures, 0);
    EXPECT_GT(tally.compared, 190000);
}

TYPED_TEST(FormatRealCrossCheck, ZeroToSixDecimalsMatchTheLibrary)
{
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int decimals = 0; decimals <= 6; decimals++) {
        // Fourteen significant digits at most: well inside the sixteen produced.
        double top = 14 - decimals;
        CrossCheckTally tally;
        for (int i = 0; i < 30000; i++) {
            double x;
            if (i % 2 == 0) {
                x = std::pow(10.0, -9.0 + (top + 9.0) * unit(random));
            } else {
                double scale = std::pow(10.0, decimals + 1);
                x = std::floor(unit(random) * std::pow(10.0, top - 1) * scale) / scale;
            }
            if (random() & 1) x = -x;
            crossCheck<TypeParam>(x, decimals, tally);
        }
        EXPECT_EQ(tally.failures, 0) << "decimals " << decimals;
        EXPECT_GT(tally.compared, 25000) << "decimals " << decimals;
    }
}

// Above 16 digits only the 16 highest are produced, the last rounded by the
// 17th. Compared with the library's correctly rounded 16 digits, except where
// the digits from the 17th on lie within 0.1 of a half unit: there the
// quotients' own rounding may tip the digit either way.
struct SignificantDigits {
    std::string digits;  // 16 digits
    int exponent;
};

SignificantDigits fromOurText(const std::string& text)
{
    std::string body = (text[0] == ' ' || text[0] == '-') ? text.substr(1) : text;
    std::size_t e = body.find('E');
    if (e != std::string::npos) return {body.substr(0, 1) + body.substr(2, e - 2), std::atoi(body.c_str() + e + 1)};
    return {body.substr(0, 16), static_cast<int>(body.size()) - 1};
}

TYPED_TEST(FormatRealCrossCheck, LargeValuesKeepSixteenCorrectDigits)
{
    std::mt19937_64 random(99);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    int compared = 0;
    int failures = 0;
    for (int i = 0; i < 100000; i++) {
        double x = std::pow(10.0, 16.0 + 292.0 * unit(random));
        if (!std::isfinite(x)) continue;
        char exact[80];
        std::snprintf(exact, sizeof exact, "%.24e", x);
        int tail = std::atoi(std::string(exact + 17, 3).c_str());  // digits 17 to 19
        if (tail >= 490 && tail <= 510) continue;
        if (std::strncmp(exact, "9.99999999999999", 16) == 0) continue;  // within the tolerance of a power of ten

        char rounded[80];
        std::snprintf(rounded, sizeof rounded, "%.15e", x);
        std::string digits(1, rounded[0]);
        digits.append(rounded + 2, 15);
        SignificantDigits expected{digits, std::atoi(std::strchr(rounded, 'e') + 1)};
        std::string text = formatDouble<TypeParam>(random() & 1 ? -x : x, 0, 0);
        SignificantDigits actual = fromOurText(text);
        compared++;
        if ((actual.digits != expected.digits || actual.exponent != expected.exponent) && ++failures <= 20)
            ADD_FAILURE() << exact << ": " << text;
        if (actual.exponent <= 35) {
            // Fixed form: the digits after the 16th are zeros, no decimals.
            std::string body = text[0] == '-' ? text.substr(1) : text;
            EXPECT_EQ(body.find_first_not_of('0', 16), std::string::npos) << text;
        }
    }
    EXPECT_EQ(failures, 0);
    EXPECT_GT(compared, 90000);
}

}  // namespace

}  // namespace TEST_FILE
