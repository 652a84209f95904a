// formatReal on 80-bit patterns that no double and no field read gives:
// unnormals, pseudo-denormals, pseudo-infinities and pseudo-NaNs. Each has a
// text, and none raises an exception that the program turns into a stop
// (invalid operation, zero division, overflow): on the x87 unit its flags are
// looked at, in software such an exception would end the test. Each pattern
// runs on each implementation of the real.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>

#include "textio/real_format.h"
#include "support/short_text_string.h"
#include "support/extended_implementations.h"
#include "support/extended_values.h"

namespace TEST_FILE {

namespace {

#if defined(STUDENT_RECORDS_X87_EXTENDED)
constexpr std::uint16_t stoppingFlags = 0x0001 | 0x0004 | 0x0008;  // invalid, zero division, overflow
#endif

struct Pattern {
    const char* what;
    std::uint16_t signAndExponent;
    std::uint64_t significand;
    int decimals;
    int width;
    const char* text;
};

void PrintTo(const Pattern& p, std::ostream* os) { *os << p.what; }

template <typename Real>
void expectTextWithoutStoppingFlag(const Pattern& p)
{
    Real x = Real::fromBits({p.signAndExponent, p.significand});
#if defined(STUDENT_RECORDS_X87_EXTENDED)
    if constexpr (computedByX87<Real>) asm volatile("fnclex");
#endif
    ShortText<255> text = formatReal(x, p.decimals, p.width);
    EXPECT_EQ(textOf(text), p.text);
#if defined(STUDENT_RECORDS_X87_EXTENDED)
    if constexpr (computedByX87<Real>) {
        std::uint16_t status;
        asm volatile("fnstsw %0" : "=m"(status));
        EXPECT_EQ(status & stoppingFlags, 0) << "x87 status " << std::hex << status;
    }
#endif
}

class UnusualPattern : public ::testing::TestWithParam<Pattern> {};

TEST_P(UnusualPattern, HasItsTextAndRaisesNoStoppingFlagInSoftware)
{
    expectTextWithoutStoppingFlag<extended::SoftwareExtendedReal>(GetParam());
}

#if defined(STUDENT_RECORDS_X87_EXTENDED)
TEST_P(UnusualPattern, HasItsTextAndRaisesNoStoppingFlagOnTheX87Unit)
{
    expectTextWithoutStoppingFlag<extended::X87ExtendedReal>(GetParam());
}
#endif

const Pattern patterns[] = {
    {"unnormal near 1", 0x3FFF, 0x4000000000000000ull, 2, 3, "Nan"},
    {"negative unnormal, wide", 0xBFFF, 0x7FFFFFFFFFFFFFFFull, 2, 6, "   Nan"},
    {"unnormal with the largest exponent", 0x7FFE, 0x0000000000000001ull, 16, 0, "Nan"},
    {"unnormal with a zero significand", 0x4000, 0, 2, 3, "Nan"},
    {"pseudo-infinity", 0x7FFF, 0, 2, 3, "+Inf"},
    {"negative pseudo-infinity", 0xFFFF, 0, 2, 3, "-Inf"},
    {"pseudo-NaN", 0x7FFF, 0x0000000000000001ull, 2, 3, "Nan"},
    {"signalling NaN", 0x7FFF, 0x8000000000000001ull, 2, 3, "Nan"},
    {"pseudo-denormal", 0x0000, 0x8000000000000001ull, 16, 0, "0.0000000000000000"},
    {"negative pseudo-denormal", 0x8000, 0xFFFFFFFFFFFFFFFFull, 2, 3, "-0.00"},
    {"denormal", 0x0000, 0x0000000000000001ull, 2, 3, "0.00"},
};

INSTANTIATE_TEST_SUITE_P(Table, UnusualPattern, ::testing::ValuesIn(patterns));

}  // namespace

}  // namespace TEST_FILE
