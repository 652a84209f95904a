/*
 * Holds the classification of raw 80-bit patterns to one table with rows at the edges of each
 * class. Every row goes through the parameterized suite, which compares the class and the
 * predicates of the bits with the expected column. Where STUDENT_RECORDS_X87_EXTENDED is defined,
 * the same row is also loaded into the x87 unit and examined there, so the table itself is held to
 * the processor. A separate test fixes the exact bits of the patterns that the factory functions
 * make.
 */
#include "extended/extended_bits.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "support/extended_bits_text.h"

namespace TEST_FILE {

namespace {

struct ClassCase {
    const char* name;
    extended::ExtendedBits bits;
    extended::ExtendedClass expected;
};

// One pattern of each class at its edges, with either sign.
const ClassCase classCases[] = {
    {"plus zero", {0x0000, 0}, extended::ExtendedClass::zero},
    {"minus zero", {0x8000, 0}, extended::ExtendedClass::zero},
    {"smallest denormal", {0x0000, 1}, extended::ExtendedClass::denormal},
    {"largest denormal", {0x8000, 0x7FFFFFFFFFFFFFFF}, extended::ExtendedClass::denormal},
    {"pseudo-denormal", {0x0000, 0x8000000000000001}, extended::ExtendedClass::denormal},
    {"smallest normal", {0x0001, 0x8000000000000000}, extended::ExtendedClass::normal},
    {"one", {0x3FFF, 0x8000000000000000}, extended::ExtendedClass::normal},
    {"largest finite", {0xFFFE, 0xFFFFFFFFFFFFFFFF}, extended::ExtendedClass::normal},
    {"unnormal", {0x3FFF, 0x4000000000000000}, extended::ExtendedClass::unsupported},
    {"unnormal zero", {0x0001, 0}, extended::ExtendedClass::unsupported},
    {"infinity", {0x7FFF, 0x8000000000000000}, extended::ExtendedClass::infinity},
    {"minus infinity", {0xFFFF, 0x8000000000000000}, extended::ExtendedClass::infinity},
    {"pseudo-infinity", {0x7FFF, 0}, extended::ExtendedClass::unsupported},
    {"pseudo-NaN", {0x7FFF, 0x4000000000000000}, extended::ExtendedClass::unsupported},
    {"quiet NaN", {0x7FFF, 0xC000000000000001}, extended::ExtendedClass::quietNaN},
    {"default NaN", {0xFFFF, 0xC000000000000000}, extended::ExtendedClass::quietNaN},
    {"signaling NaN", {0x7FFF, 0x8000000000000001}, extended::ExtendedClass::signalingNaN},
    {"largest signaling NaN", {0xFFFF, 0xBFFFFFFFFFFFFFFF}, extended::ExtendedClass::signalingNaN},
};

class ExtendedBitsClass : public ::testing::TestWithParam<ClassCase> {};

TEST_P(ExtendedBitsClass, IsTheX87Class)
{
    const ClassCase& c = GetParam();
    extended::ExtendedBits bits = c.bits;
    EXPECT_EQ(bits.classify(), c.expected) << c.name;
    EXPECT_EQ(bits.isZero(), c.expected == extended::ExtendedClass::zero) << c.name;
    EXPECT_EQ(bits.isInfinity(), c.expected == extended::ExtendedClass::infinity) << c.name;
    EXPECT_EQ(bits.isUnsupported(), c.expected == extended::ExtendedClass::unsupported) << c.name;
    // An unsupported pattern counts as a NaN here although classify() keeps it apart: the unnormal
    // 0x3FFF with 0x4000000000000000 must answer true to both isUnsupported() and isNaN().
    bool nan = c.expected == extended::ExtendedClass::quietNaN || c.expected == extended::ExtendedClass::signalingNaN ||
               c.expected == extended::ExtendedClass::unsupported;
    EXPECT_EQ(bits.isNaN(), nan) << c.name;
    // Denormals are left out, the pseudo-denormal among them, even though its integer bit is set
    // like that of a normal value.
    EXPECT_EQ(bits.isZeroOrNormal(),
              c.expected == extended::ExtendedClass::zero || c.expected == extended::ExtendedClass::normal)
        << c.name;
    EXPECT_EQ(bits.sign(), (bits.signAndExponent & 0x8000) != 0) << c.name;
    // These hold for zeros and NaNs too, since only the sign may change.
    EXPECT_EQ(bits.negated().negated(), bits) << c.name;
    EXPECT_NE(bits.negated().sign(), bits.sign()) << c.name;
    EXPECT_FALSE(bits.magnitude().sign()) << c.name;
}

#if defined(STUDENT_RECORDS_X87_EXTENDED)
// The unit's own examination (fxam): C3, C2, C0 give the class. Unsupported
// patterns come out as 000; a pseudo-denormal is examined as a denormal.
TEST_P(ExtendedBitsClass, AgreesWithTheUnitsExamination)
{
    const ClassCase& c = GetParam();
    long double value = 0;
    // The pattern is copied as bytes, significand first and then sign and exponent, which is the
    // little-endian layout of the ten-byte format. A numeric conversion could not produce the
    // unsupported patterns.
    std::memcpy(&value, &c.bits.significand, 8);
    std::memcpy(reinterpret_cast<unsigned char*>(&value) + 8, &c.bits.signAndExponent, 2);
    std::uint16_t status = 0;
    asm("fxam\n\tfnstsw %0" : "=a"(status) : "t"(value));
    // C3, C2 and C0 are bits 14, 10 and 8 of the status word. For 1 only C2 is set, so the code is
    // 0b010, a normal value. C1, bit 9, holds the sign and is left out.
    int code = ((status >> 14) & 1) << 2 | ((status >> 10) & 1) << 1 | ((status >> 8) & 1);
    extended::ExtendedClass examined = extended::ExtendedClass::unsupported;
    switch (code) {
    // The unit has one code for both kinds of NaN, so the kind is taken from classify(). For these
    // rows the unit confirms only that the pattern is a NaN.
    case 0b001:
        examined = c.bits.classify() == extended::ExtendedClass::signalingNaN ? extended::ExtendedClass::signalingNaN
                                                                              : extended::ExtendedClass::quietNaN;
        break;
    case 0b010: examined = extended::ExtendedClass::normal; break;
    case 0b011: examined = extended::ExtendedClass::infinity; break;
    case 0b100: examined = extended::ExtendedClass::zero; break;
    case 0b110: examined = extended::ExtendedClass::denormal; break;
    default: break;
    }
    EXPECT_EQ(examined, c.expected) << c.name << ": fxam code " << code;
}
#endif

INSTANTIATE_TEST_SUITE_P(Patterns, ExtendedBitsClass, ::testing::ValuesIn(classCases));

TEST(ExtendedBitsMade, AreTheUnitsPatterns)
{
    EXPECT_EQ(extended::ExtendedBits::zero(true), (extended::ExtendedBits{0x8000, 0}));
    EXPECT_EQ(extended::ExtendedBits::infinity(false), (extended::ExtendedBits{0x7FFF, 0x8000000000000000}));
    EXPECT_EQ(extended::ExtendedBits::infinity(true), (extended::ExtendedBits{0xFFFF, 0x8000000000000000}));
    EXPECT_EQ(extended::ExtendedBits::defaultNaN(), (extended::ExtendedBits{0xFFFF, 0xC000000000000000}));
}

}  // namespace

}  // namespace TEST_FILE
