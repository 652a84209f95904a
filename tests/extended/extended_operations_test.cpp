// The cases that matter for the software extended arithmetic, each with the
// bits and flags the x87 unit gives for it (all exceptions masked, 64-bit
// precision, rounding to nearest). On x86-64 every row is also run through
// the x87 unit itself, so the table cannot drift from it. The rows of the
// arithmetic that raise no exception the program stops at run through the
// operators of each real type as well.

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

#include "extended/software/software_extended_real.h"
#include "support/extended_bits_text.h"
#include "support/extended_implementations.h"
#include "support/x87_reference.h"
#if defined(STUDENT_RECORDS_X87_EXTENDED)
#include "support/x87_state.h"
#endif

namespace TEST_FILE {

namespace {

using namespace extended;
using namespace extended::software;

enum class Binary { add, subtract, multiply, divide };

// One row: the operands, and the bits and flags expected of the software, of the unit and, for the
// bits, of the real types.
struct BinaryCase {
    const char* name;
    Binary operation;
    // Sign and 15-bit exponent with a bias of 16383, then the significand with its integer bit
    // written out: {0x3FFF, 0x8000000000000000} is 1 and {0x4000, 0xC000000000000000} is 3.
    extended::ExtendedBits a;
    extended::ExtendedBits b;
    extended::ExtendedBits result;
    // The exception bits in the order of the x87 status word: 0x01 invalid, 0x02 denormal operand,
    // 0x04 zero divide, 0x08 overflow, 0x10 underflow, 0x20 inexact. They add up, so 0x28 is an
    // inexact overflow and 0x2A is the same with a denormal operand.
    ExtendedFlags flags;
};

// GoogleTest finds this through the namespace of the type and shows the name of a failing row
// instead of its raw bytes.
void PrintTo(const BinaryCase& c, std::ostream* os) { *os << c.name; }

// Two pairs of rows pin down the rounding. The last place of 1 is worth 2^-63, so adding 2^-64 is
// a tie: 0x8000000000000000 stays, while 0x8000000000000001 goes up to the even
// 0x8000000000000002. Tininess is judged after rounding to 64 bits: (2 - 2^-63) x 2^-16383 needs
// no such rounding and stays below the smallest normal, so it underflows (0x30), while (2 -
// 2^-125) x 2^-16383 rounds up to the smallest normal and is only inexact (0x20).
constexpr BinaryCase binaryCases[] = {
    {"1 + 2^-64: a tie, kept even",
     Binary::add,
     {0x3FFF, 0x8000000000000000},
     {0x3FBF, 0x8000000000000000},
     {0x3FFF, 0x8000000000000000},
     0x20},
    {"(1 + 2^-63) + 2^-64: a tie, rounded up to even",
     Binary::add,
     {0x3FFF, 0x8000000000000001},
     {0x3FBF, 0x8000000000000000},
     {0x3FFF, 0x8000000000000002},
     0x20},
    {"1 + just above half a unit: up",
     Binary::add,
     {0x3FFF, 0x8000000000000000},
     {0x3FBF, 0x8000000000000001},
     {0x3FFF, 0x8000000000000001},
     0x20},
    {"1 - just above a quarter unit below 1: the borrow",
     Binary::subtract,
     {0x3FFF, 0x8000000000000000},
     {0x3FBE, 0x8000000000000001},
     {0x3FFE, 0xFFFFFFFFFFFFFFFF},
     0x20},
    {"0.1 + 0.2",
     Binary::add,
     {0x3FFB, 0xCCCCCCCCCCCCCCCD},
     {0x3FFC, 0xCCCCCCCCCCCCCCCD},
     {0x3FFD, 0x999999999999999A},
     0x20},
    {"largest + largest: overflow",
     Binary::add,
     {0x7FFE, 0xFFFFFFFFFFFFFFFF},
     {0x7FFE, 0xFFFFFFFFFFFFFFFF},
     {0x7FFF, 0x8000000000000000},
     0x28},
    {"largest + half a unit: a tie up to overflow",
     Binary::add,
     {0x7FFE, 0xFFFFFFFFFFFFFFFF},
     {0x7FBE, 0x8000000000000000},
     {0x7FFF, 0x8000000000000000},
     0x28},
    {"smallest normal - smallest denormal: an exact denormal",
     Binary::subtract,
     {0x0001, 0x8000000000000000},
     {0x0000, 0x0000000000000001},
     {0x0000, 0x7FFFFFFFFFFFFFFF},
     0x02},
    {"denormal + denormal",
     Binary::add,
     {0x0000, 0x0000000000000001},
     {0x0000, 0x0000000000000001},
     {0x0000, 0x0000000000000002},
     0x02},
    {"pseudo-denormal + 0: normalised",
     Binary::add,
     {0x0000, 0x8000000000000000},
     {0x0000, 0x0000000000000000},
     {0x0001, 0x8000000000000000},
     0x02},
    {"+0 + -0",
     Binary::add,
     {0x0000, 0x0000000000000000},
     {0x8000, 0x0000000000000000},
     {0x0000, 0x0000000000000000},
     0x00},
    {"-0 + -0",
     Binary::add,
     {0x8000, 0x0000000000000000},
     {0x8000, 0x0000000000000000},
     {0x8000, 0x0000000000000000},
     0x00},
    {"x - x: +0",
     Binary::subtract,
     {0x4000, 0xC000000000000000},
     {0x4000, 0xC000000000000000},
     {0x0000, 0x0000000000000000},
     0x00},
    {"inf + -inf: invalid",
     Binary::add,
     {0x7FFF, 0x8000000000000000},
     {0xFFFF, 0x8000000000000000},
     {0xFFFF, 0xC000000000000000},
     0x01},
    {"inf - denormal",
     Binary::subtract,
     {0x7FFF, 0x8000000000000000},
     {0x0000, 0x0000000000000001},
     {0x7FFF, 0x8000000000000000},
     0x02},
    {"quiet NaN + 1",
     Binary::add,
     {0x7FFF, 0xC000000000001234},
     {0x3FFF, 0x8000000000000000},
     {0x7FFF, 0xC000000000001234},
     0x00},
    {"signaling NaN + 1: invalid, quieted",
     Binary::add,
     {0x7FFF, 0x8000000000001234},
     {0x3FFF, 0x8000000000000000},
     {0x7FFF, 0xC000000000001234},
     0x01},
    {"two quiet NaNs: the larger significand",
     Binary::add,
     {0x7FFF, 0xC000000000000001},
     {0xFFFF, 0xC000000000000002},
     {0xFFFF, 0xC000000000000002},
     0x00},
    {"two NaNs of one significand: the positive",
     Binary::add,
     {0xFFFF, 0xC000000000000002},
     {0x7FFF, 0xC000000000000002},
     {0x7FFF, 0xC000000000000002},
     0x00},
    {"signaling and quiet NaN: the quiet one",
     Binary::add,
     {0x7FFF, 0x8000000000000005},
     {0xFFFF, 0xC000000000000001},
     {0xFFFF, 0xC000000000000001},
     0x01},
    {"unnormal + 1: invalid",
     Binary::add,
     {0x3FFF, 0x4000000000000000},
     {0x3FFF, 0x8000000000000000},
     {0xFFFF, 0xC000000000000000},
     0x01},
    {"about 1e4000 squared: overflow",
     Binary::multiply,
     {0x7A00, 0x8000000000000000},
     {0x7A00, 0x8000000000000000},
     {0x7FFF, 0x8000000000000000},
     0x28},
    {"tiny squared: underflow to 0",
     Binary::multiply,
     {0x1000, 0x8000000000000000},
     {0x1000, 0x8000000000000000},
     {0x0000, 0x0000000000000000},
     0x30},
    {"just below the smallest normal, a 64-bit value: rounded up to it, tiny",
     Binary::multiply,
     {0x2001, 0xFFFFFFFFFFFFFFFF},
     {0x1FFE, 0x8000000000000000},
     {0x0001, 0x8000000000000000},
     0x30},
    {"just below the smallest normal, 64 bits rounded up to it: not tiny",
     Binary::multiply,
     {0x2001, 0x8000000000000001},
     {0x1FFE, 0xFFFFFFFFFFFFFFFE},
     {0x0001, 0x8000000000000000},
     0x20},
    {"a denormal product, inexact",
     Binary::multiply,
     {0x2001, 0xC000000000000001},
     {0x1FFE, 0x8000000000000001},
     {0x0000, 0x6000000000000001},
     0x30},
    {"(1 + 2^-32)^2: exact in 64 bits plus one, a tie",
     Binary::multiply,
     {0x3FFF, 0x8000000080000000},
     {0x3FFF, 0x8000000080000000},
     {0x3FFF, 0x8000000100000000},
     0x20},
    {"inf x 0: invalid",
     Binary::multiply,
     {0x7FFF, 0x8000000000000000},
     {0x0000, 0x0000000000000000},
     {0xFFFF, 0xC000000000000000},
     0x01},
    {"denormal x inf",
     Binary::multiply,
     {0x0000, 0x0000000000000001},
     {0x7FFF, 0x8000000000000000},
     {0x7FFF, 0x8000000000000000},
     0x02},
    {"-0 x 2",
     Binary::multiply,
     {0x8000, 0x0000000000000000},
     {0x4000, 0x8000000000000000},
     {0x8000, 0x0000000000000000},
     0x00},
    {"1 / 3",
     Binary::divide,
     {0x3FFF, 0x8000000000000000},
     {0x4000, 0xC000000000000000},
     {0x3FFD, 0xAAAAAAAAAAAAAAAB},
     0x20},
    {"1 / 10",
     Binary::divide,
     {0x3FFF, 0x8000000000000000},
     {0x4002, 0xA000000000000000},
     {0x3FFB, 0xCCCCCCCCCCCCCCCD},
     0x20},
    {"2 / 3",
     Binary::divide,
     {0x4000, 0x8000000000000000},
     {0x4000, 0xC000000000000000},
     {0x3FFE, 0xAAAAAAAAAAAAAAAB},
     0x20},
    {"1 / 0: zero divide",
     Binary::divide,
     {0x3FFF, 0x8000000000000000},
     {0x0000, 0x0000000000000000},
     {0x7FFF, 0x8000000000000000},
     0x04},
    {"-denormal / 0: zero divide, no denormal flag",
     Binary::divide,
     {0x8000, 0x0000000000000001},
     {0x0000, 0x0000000000000000},
     {0xFFFF, 0x8000000000000000},
     0x04},
    {"0 / 0: invalid",
     Binary::divide,
     {0x0000, 0x0000000000000000},
     {0x8000, 0x0000000000000000},
     {0xFFFF, 0xC000000000000000},
     0x01},
    {"inf / inf: invalid",
     Binary::divide,
     {0x7FFF, 0x8000000000000000},
     {0x7FFF, 0x8000000000000000},
     {0xFFFF, 0xC000000000000000},
     0x01},
    {"inf / 0",
     Binary::divide,
     {0x7FFF, 0x8000000000000000},
     {0x0000, 0x0000000000000000},
     {0x7FFF, 0x8000000000000000},
     0x00},
    {"huge / tiny: overflow",
     Binary::divide,
     {0x7FFE, 0x8000000000000000},
     {0x0001, 0x8000000000000000},
     {0x7FFF, 0x8000000000000000},
     0x28},
    {"smallest normal / 3: a denormal",
     Binary::divide,
     {0x0001, 0x8000000000000000},
     {0x4000, 0xC000000000000000},
     {0x0000, 0x2AAAAAAAAAAAAAAB},
     0x30},
    {"1 / smallest denormal: overflow",
     Binary::divide,
     {0x3FFF, 0x8000000000000000},
     {0x0000, 0x0000000000000001},
     {0x7FFF, 0x8000000000000000},
     0x2A},
};

extended::ExtendedBits softwareBinary(Binary operation, extended::ExtendedBits a, extended::ExtendedBits b,
                                      ExtendedFlags& flags)
{
    switch (operation) {
    case Binary::add: return addExtended(a, b, flags);
    case Binary::subtract: return subtractExtended(a, b, flags);
    case Binary::multiply: return multiplyExtended(a, b, flags);
    case Binary::divide: return divideExtended(a, b, flags);
    }
    // Reached only by a value outside the enumeration; each enumerator returns from the switch.
    return {};
}

class BinaryOperation : public testing::TestWithParam<BinaryCase> {};

TEST_P(BinaryOperation, GivesTheBitsAndFlagsOfTheX87Unit)
{
    const BinaryCase& c = GetParam();
    // Cleared for each row, so that the comparison below sees the flags of this one operation.
    ExtendedFlags flags = 0;
    EXPECT_EQ(softwareBinary(c.operation, c.a, c.b, flags), c.result);
    EXPECT_EQ(flags, c.flags);
#if defined(STUDENT_RECORDS_X87_EXTENDED)
    // The last arm takes whatever is not one of the first three, so a new enumerator needs its own
    // arm here as well as a case in both switches.
    x87Reference::Result unit = c.operation == Binary::add        ? x87Reference::add(c.a, c.b)
                                : c.operation == Binary::subtract ? x87Reference::subtract(c.a, c.b)
                                : c.operation == Binary::multiply ? x87Reference::multiply(c.a, c.b)
                                                                  : x87Reference::divide(c.a, c.b);
    EXPECT_EQ(unit.bits, c.result);
    // The expected flags are first put through asTheUnitReports, while the software's flags are
    // compared with the table as they stand.
    EXPECT_EQ(unit.flags, x87Reference::asTheUnitReports(c.flags));
#endif
}

INSTANTIATE_TEST_SUITE_P(Table, BinaryOperation, testing::ValuesIn(binaryCases));

// The counterpart of softwareBinary one level up, through the operators that callers of the real
// types use. An operator hands back no flags, so only the bits can be compared.
template <typename Real>
extended::ExtendedBits throughTheType(Binary operation, extended::ExtendedBits a, extended::ExtendedBits b)
{
    Real x = Real::fromBits(a), y = Real::fromBits(b);
    switch (operation) {
    case Binary::add: return (x + y).bits();
    case Binary::subtract: return (x - y).bits();
    case Binary::multiply: return (x * y).bits();
    case Binary::divide: return (x / y).bits();
    }
    return {};
}

// Carries no state; it exists so that the test below is instantiated once for each implementation
// in ExtendedImplementations.
template <typename Real>
class RealTypeOperation : public testing::Test {
};
TYPED_TEST_SUITE(RealTypeOperation, ExtendedImplementations, ExtendedImplementationName);

// The x87 type under the same masked control word as the reference.
TYPED_TEST(RealTypeOperation, GivesTheBitsOfTheTable)
{
#if defined(STUDENT_RECORDS_X87_EXTENDED)
    // The control word belongs to the thread and outlives the test, so it is read before any
    // change and put back after the loop. The checks in between are EXPECT and not ASSERT: an
    // ASSERT would return from the test at the first failure and leave the masked word loaded for
    // the tests that follow.
    const std::uint16_t saved = readControlWord();
    if constexpr (computedByX87<TypeParam>) loadControlWord(x87Reference::maskedControlWord);
#endif
    // Counts the rows that really ran, so that a table or a mask that skips everything fails at
    // the end instead of passing with nothing checked.
    int run = 0;
    for (const BinaryCase& c : binaryCases) {
        if ((c.flags & unmaskedExtendedFlags) != 0) continue;  // would stop the program: the bits level only
        EXPECT_EQ(throughTheType<TypeParam>(c.operation, c.a, c.b), c.result) << c.name;
        run++;
    }
#if defined(STUDENT_RECORDS_X87_EXTENDED)
    // Done for every type; where the masked word was not loaded, this puts back the word already
    // in force.
    loadControlWord(saved);
#endif
    EXPECT_GT(run, 0);
}

// The order is that of a relative to b: with a the smallest denormal and b minus twice that, the
// row expects greater.
struct ComparisonCase {
    const char* name;
    // Decides what a quiet NaN raises. The ordered kind reports invalid (0x01) for it, the
    // equality kind reports nothing; a signaling NaN or an unnormal is invalid even for equality.
    // The order is unordered in all these cases.
    ComparisonKind kind;
    extended::ExtendedBits a;
    extended::ExtendedBits b;
    ExtendedOrder order;
    ExtendedFlags flags;
};

void PrintTo(const ComparisonCase& c, std::ostream* os) { *os << c.name; }

// Equality is by value and not by bits. Exponent fields 0 and 1 stand for the same power of two,
// so {0x0000, 0x8000000000000000} and {0x0001, 0x8000000000000000} are one number and compare
// equal, with 0x02 for the denormal operand. The two zeros are equal as well, without a flag.
constexpr ComparisonCase comparisonCases[] = {
    {"1 < 2",
     ComparisonKind::ordered,
     {0x3FFF, 0x8000000000000000},
     {0x4000, 0x8000000000000000},
     ExtendedOrder::less,
     0x00},
    {"+0 and -0",
     ComparisonKind::ordered,
     {0x0000, 0x0000000000000000},
     {0x8000, 0x0000000000000000},
     ExtendedOrder::equal,
     0x00},
    {"pseudo-denormal and its normal twin",
     ComparisonKind::ordered,
     {0x0000, 0x8000000000000000},
     {0x0001, 0x8000000000000000},
     ExtendedOrder::equal,
     0x02},
    {"denormals",
     ComparisonKind::ordered,
     {0x0000, 0x0000000000000001},
     {0x8000, 0x0000000000000002},
     ExtendedOrder::greater,
     0x02},
    {"-inf and -largest",
     ComparisonKind::ordered,
     {0xFFFF, 0x8000000000000000},
     {0xFFFE, 0xFFFFFFFFFFFFFFFF},
     ExtendedOrder::less,
     0x00},
    {"NaN < 1: invalid",
     ComparisonKind::ordered,
     {0xFFFF, 0xC000000000000000},
     {0x3FFF, 0x8000000000000000},
     ExtendedOrder::unordered,
     0x01},
    {"NaN == NaN: unordered, quiet",
     ComparisonKind::equality,
     {0xFFFF, 0xC000000000000000},
     {0xFFFF, 0xC000000000000000},
     ExtendedOrder::unordered,
     0x00},
    {"signaling NaN == 1: invalid",
     ComparisonKind::equality,
     {0x7FFF, 0x8000000000000001},
     {0x3FFF, 0x8000000000000000},
     ExtendedOrder::unordered,
     0x01},
    {"unnormal == 1: invalid",
     ComparisonKind::equality,
     {0x3FFF, 0x0000000000000001},
     {0x3FFF, 0x8000000000000000},
     ExtendedOrder::unordered,
     0x01},
    {"-2 == -2",
     ComparisonKind::equality,
     {0xC000, 0x8000000000000000},
     {0xC000, 0x8000000000000000},
     ExtendedOrder::equal,
     0x00},
};

class Comparison : public testing::TestWithParam<ComparisonCase> {};

TEST_P(Comparison, OrdersAndFlagsAsTheX87Instruction)
{
    const ComparisonCase& c = GetParam();
    ExtendedFlags flags = 0;
    EXPECT_EQ(compareExtended(c.a, c.b, c.kind, flags), c.order);
    EXPECT_EQ(flags, c.flags);
#if defined(STUDENT_RECORDS_X87_EXTENDED)
    // The last argument is true for the ordered kind, so the unit is asked for the same treatment
    // of quiet NaNs as the software above.
    x87Reference::CompareResult unit = x87Reference::compare(c.a, c.b, c.kind == ComparisonKind::ordered);
    // The unit's answer comes as three separate booleans. There is none for greater: such a row
    // passes when all three are false.
    EXPECT_EQ(unit.less, c.order == ExtendedOrder::less);
    EXPECT_EQ(unit.equal, c.order == ExtendedOrder::equal);
    EXPECT_EQ(unit.unordered, c.order == ExtendedOrder::unordered);
    EXPECT_EQ(unit.flags, x87Reference::asTheUnitReports(c.flags));
#endif
}

INSTANTIATE_TEST_SUITE_P(Table, Comparison, testing::ValuesIn(comparisonCases));

// The result is kept as the 64 bits of a double, because a comparison of doubles would take -0 for
// +0 and would never find a NaN equal to itself.
struct ToDoubleCase {
    const char* name;
    extended::ExtendedBits value;
    std::uint64_t result;
    ExtendedFlags flags;
};

void PrintTo(const ToDoubleCase& c, std::ostream* os) { *os << c.name; }

// A double keeps 53 of the 64 significand bits, so for a normal result the low 11 are rounded away
// and 0x400 is exactly half a unit. 0x8000000000000400 is a tie that falls back to 1;
// 0x8000000000000C00 is one and a half units and goes up to two, the even neighbour. At the top,
// low bits of 0xC00 tie upward into overflow (0x28), while 0xBFF still gives the largest double. A
// denormal operand raises no 0x02 here, unlike in the arithmetic: the row for it expects only
// underflow and inexact.
constexpr ToDoubleCase toDoubleCases[] = {
    {"0.1", {0x3FFB, 0xCCCCCCCCCCCCCCCD}, 0x3FB999999999999A, 0x20},
    {"1 + 2^-53: a tie, kept even", {0x3FFF, 0x8000000000000400}, 0x3FF0000000000000, 0x20},
    {"1 + 3 x 2^-53: a tie, up to even", {0x3FFF, 0x8000000000000C00}, 0x3FF0000000000002, 0x20},
    {"the tie above the largest double: overflow", {0x43FE, 0xFFFFFFFFFFFFFC00}, 0x7FF0000000000000, 0x28},
    {"just below it: the largest double", {0x43FE, 0xFFFFFFFFFFFFFBFF}, 0x7FEFFFFFFFFFFFFF, 0x20},
    {"about 1e4000: overflow", {0x7A00, 0x8000000000000000}, 0x7FF0000000000000, 0x28},
    {"2^-1074: the smallest denormal, exact", {0x3BCD, 0x8000000000000000}, 0x0000000000000001, 0x00},
    {"2^-1075: a tie, to 0", {0x3BCC, 0x8000000000000000}, 0x0000000000000000, 0x30},
    {"3 x 2^-1076: up to the smallest denormal", {0x3BCC, 0xC000000000000000}, 0x0000000000000001, 0x30},
    {"just below the smallest normal double: rounded up to it: not tiny",
     {0x3C00, 0xFFFFFFFFFFFFFFFF},
     0x0010000000000000,
     0x20},
    {"an extended denormal: underflow to 0", {0x0000, 0x0000000000000001}, 0x0000000000000000, 0x30},
    {"the default NaN", {0xFFFF, 0xC000000000000000}, 0xFFF8000000000000, 0x00},
    {"signaling NaN: invalid, quieted", {0x7FFF, 0x8000000000000800}, 0x7FF8000000000001, 0x01},
    {"unnormal: invalid", {0x3FFF, 0x0000000000000000}, 0xFFF8000000000000, 0x01},
    {"-0", {0x8000, 0x0000000000000000}, 0x8000000000000000, 0x00},
};

class ToDouble : public testing::TestWithParam<ToDoubleCase> {};

// Checks the software's narrowing first and then the unit's, both against the same row, so a wrong
// expected value shows up as a failure of the unit's half.
TEST_P(ToDouble, RoundsAsTheStoreToEightBytes)
{
    const ToDoubleCase& c = GetParam();
    ExtendedFlags flags = 0;
    EXPECT_EQ(doubleBitsFromExtended(c.value, flags), c.result);
    EXPECT_EQ(flags, c.flags);
#if defined(STUDENT_RECORDS_X87_EXTENDED)
    x87Reference::DoubleResult unit = x87Reference::toDouble(c.value);
    EXPECT_EQ(unit.bits, c.result);
    EXPECT_EQ(unit.flags, x87Reference::asTheUnitReports(c.flags));
#endif
}

INSTANTIATE_TEST_SUITE_P(Table, ToDouble, testing::ValuesIn(toDoubleCases));

// The input is held as bits, which lets a row state a signaling NaN without any floating-point
// operation touching it first.
struct FromDoubleCase {
    const char* name;
    std::uint64_t value;
    extended::ExtendedBits result;
    // Never inexact: 53 significand bits always fit in 64. What remains is 0x02 for a denormal
    // double and 0x01 for a signaling NaN.
    ExtendedFlags flags;
};

void PrintTo(const FromDoubleCase& c, std::ostream* os) { *os << c.name; }

// The exponent is moved from a bias of 1023 to one of 16383, which adds 0x3C00, and the
// significand is shifted up by 11 bits. For 0.1 that turns 0x3FB into 0x3FFB and leaves the low 11
// bits zero: 0xCCCCCCCCCCCCD000, not the 0xCCCCCCCCCCCCCCCD of 1 / 10 computed in extended
// precision. A denormal double becomes a normal extended value, as 2^-1074 does with exponent
// 0x3BCD.
constexpr FromDoubleCase fromDoubleCases[] = {
    {"0.1", 0x3FB999999999999A, {0x3FFB, 0xCCCCCCCCCCCCD000}, 0x00},
    {"the smallest denormal: normalised, a denormal operand", 0x0000000000000001, {0x3BCD, 0x8000000000000000}, 0x02},
    {"-the largest denormal", 0x800FFFFFFFFFFFFF, {0xBC00, 0xFFFFFFFFFFFFF000}, 0x02},
    {"the largest double", 0x7FEFFFFFFFFFFFFF, {0x43FE, 0xFFFFFFFFFFFFF800}, 0x00},
    {"-inf", 0xFFF0000000000000, {0xFFFF, 0x8000000000000000}, 0x00},
    {"signaling NaN: invalid, quieted", 0x7FF0000000000001, {0x7FFF, 0xC000000000000800}, 0x01},
    {"the default NaN", 0xFFF8000000000000, {0xFFFF, 0xC000000000000000}, 0x00},
    {"-0", 0x8000000000000000, {0x8000, 0x0000000000000000}, 0x00},
};

class FromDouble : public testing::TestWithParam<FromDoubleCase> {};

// Equality of the bits covers the signs of zero and infinity and the payload of a NaN, which must
// come through the widening shifted but otherwise kept; a signaling one also gains the quiet bit.
TEST_P(FromDouble, WidensExactlyAsTheLoadOfEightBytes)
{
    const FromDoubleCase& c = GetParam();
    ExtendedFlags flags = 0;
    EXPECT_EQ(extendedFromDoubleBits(c.value, flags), c.result);
    EXPECT_EQ(flags, c.flags);
#if defined(STUDENT_RECORDS_X87_EXTENDED)
    x87Reference::Result unit = x87Reference::fromDouble(c.value);
    EXPECT_EQ(unit.bits, c.result);
    EXPECT_EQ(unit.flags, x87Reference::asTheUnitReports(c.flags));
#endif
}

INSTANTIATE_TEST_SUITE_P(Table, FromDouble, testing::ValuesIn(fromDoubleCases));

// There is no flags column: the magnitude of any 64-bit integer fits in the 64-bit significand, so
// the conversion cannot round, and the unit is expected to report 0.
struct FromIntegerCase {
    std::int64_t value;
    extended::ExtendedBits result;
};

// The magnitude is shifted up until its top bit is the integer bit. INT64_MAX has 63 bits, so it
// moves by one place to 0xFFFFFFFFFFFFFFFE with exponent 0x403D (2^62). The magnitude of INT64_MIN
// is 2^63, which a signed 64-bit integer cannot hold, so that row catches a plain negation.
constexpr FromIntegerCase fromIntegerCases[] = {
    {0, {0x0000, 0x0000000000000000}},           {1, {0x3FFF, 0x8000000000000000}},
    {-1, {0xBFFF, 0x8000000000000000}},          {10, {0x4002, 0xA000000000000000}},
    {INT64_MIN, {0xC03E, 0x8000000000000000}},   {INT64_MAX, {0x403D, 0xFFFFFFFFFFFFFFFE}},
    {-1000000007, {0xC01C, 0xEE6B281C00000000}},
};

TEST(FromInteger, IsExactAsTheIntegerLoad)
{
    for (const FromIntegerCase& c : fromIntegerCases) {
        EXPECT_EQ(extendedFromInteger(c.value), c.result) << c.value;
#if defined(STUDENT_RECORDS_X87_EXTENDED)
        x87Reference::Result unit = x87Reference::fromInteger(c.value);
        EXPECT_EQ(unit.bits, c.result) << c.value;
        EXPECT_EQ(unit.flags, 0) << c.value;
#endif
    }
}

// The three differ in how they treat a sign and a large value. trunc keeps the sign of a value cut
// to zero and passes infinities through, frac gives +0 for an integer and is invalid for an
// infinity, and cutSmall also yields a 64-bit integer and is invalid outside that range.
enum class IntegerPart { trunc, frac, cutSmall };

struct IntegerPartCase {
    const char* name;
    IntegerPart operation;
    extended::ExtendedBits value;
    extended::ExtendedBits result;
    // The rows of trunc and frac hold 0 here, and the test does not look at it for them.
    std::int64_t integer;  // of the cut
    ExtendedFlags flags;
};

void PrintTo(const IntegerPartCase& c, std::ostream* os) { *os << c.name; }

// Dropping a fraction raises 0x20, even in frac of -2.5, whose result -0.5 is itself exact.
// cutSmall gives +0 for -0.9, where trunc gives -0 for -0.5. With exponent 0x403D the lowest
// significand bit is worth one half, so 2^63 - 0.5 loses just that bit; from 0x403E on every bit
// is part of the integer and trunc changes nothing. Out of range, cutSmall gives -2^63 and
// INT64_MIN, the same as for a true -2^63: only the flag, 0x01 against 0x00, tells them apart.
constexpr IntegerPartCase integerPartCases[] = {
    {"-0.5", IntegerPart::trunc, {0xBFFE, 0x8000000000000000}, {0x8000, 0x0000000000000000}, 0, 0x20},
    {"2.5", IntegerPart::trunc, {0x4000, 0xA000000000000000}, {0x4000, 0x8000000000000000}, 0, 0x20},
    {"above 2^63: an integer", IntegerPart::trunc, {0x403E, 0x8000000000000001}, {0x403E, 0x8000000000000001}, 0, 0x00},
    {"2^63 - 0.5", IntegerPart::trunc, {0x403D, 0xFFFFFFFFFFFFFFFF}, {0x403D, 0xFFFFFFFFFFFFFFFE}, 0, 0x20},
    {"-denormal", IntegerPart::trunc, {0x8000, 0x0000000000000001}, {0x8000, 0x0000000000000000}, 0, 0x22},
    {"-inf", IntegerPart::trunc, {0xFFFF, 0x8000000000000000}, {0xFFFF, 0x8000000000000000}, 0, 0x00},
    {"signaling NaN", IntegerPart::trunc, {0x7FFF, 0x8000000000000001}, {0x7FFF, 0xC000000000000001}, 0, 0x01},
    {"-2.5", IntegerPart::frac, {0xC000, 0xA000000000000000}, {0xBFFE, 0x8000000000000000}, 0, 0x20},
    {"-3: +0", IntegerPart::frac, {0xC000, 0xC000000000000000}, {0x0000, 0x0000000000000000}, 0, 0x00},
    {"10", IntegerPart::frac, {0x4002, 0xA000000000000000}, {0x0000, 0x0000000000000000}, 0, 0x00},
    {"0.1", IntegerPart::frac, {0x3FFB, 0xCCCCCCCCCCCCCCCD}, {0x3FFB, 0xCCCCCCCCCCCCCCCD}, 0, 0x20},
    {"inf: invalid", IntegerPart::frac, {0x7FFF, 0x8000000000000000}, {0xFFFF, 0xC000000000000000}, 0, 0x01},
    {"-2.7", IntegerPart::cutSmall, {0xC000, 0xACCCCCCCCCCCCCCD}, {0xC000, 0x8000000000000000}, -2, 0x20},
    {"0.9: +0", IntegerPart::cutSmall, {0x3FFE, 0xE666666666666666}, {0x0000, 0x0000000000000000}, 0, 0x20},
    {"-0.9: +0", IntegerPart::cutSmall, {0xBFFE, 0xE666666666666666}, {0x0000, 0x0000000000000000}, 0, 0x20},
    {"-2^63", IntegerPart::cutSmall, {0xC03E, 0x8000000000000000}, {0xC03E, 0x8000000000000000}, INT64_MIN, 0x00},
    {"2^63 - 0.5", IntegerPart::cutSmall, {0x403D, 0xFFFFFFFFFFFFFFFF}, {0x403D, 0xFFFFFFFFFFFFFFFE}, INT64_MAX, 0x20},
    {"denormal", IntegerPart::cutSmall, {0x0000, 0x0000000000000001}, {0x0000, 0x0000000000000000}, 0, 0x20},
    {"2^63: invalid",
     IntegerPart::cutSmall,
     {0x403E, 0x8000000000000000},
     {0xC03E, 0x8000000000000000},
     INT64_MIN,
     0x01},
    {"-(2^63 + 1): invalid",
     IntegerPart::cutSmall,
     {0xC03E, 0x8000000000000001},
     {0xC03E, 0x8000000000000000},
     INT64_MIN,
     0x01},
    {"-2^64: invalid",
     IntegerPart::cutSmall,
     {0xC03F, 0x8000000000000000},
     {0xC03E, 0x8000000000000000},
     INT64_MIN,
     0x01},
    {"-inf: invalid",
     IntegerPart::cutSmall,
     {0xFFFF, 0x8000000000000000},
     {0xC03E, 0x8000000000000000},
     INT64_MIN,
     0x01},
};

class IntegerPartOf : public testing::TestWithParam<IntegerPartCase> {};

TEST_P(IntegerPartOf, CutsAsTheX87Unit)
{
    const IntegerPartCase& c = GetParam();
    ExtendedFlags flags = 0;
    // Each row runs one of the three operations, and they all write to the same flags variable, so
    // the flag check after the switch serves every case.
    switch (c.operation) {
    case IntegerPart::trunc: EXPECT_EQ(truncExtendedBits(c.value, flags), c.result); break;
    case IntegerPart::frac: EXPECT_EQ(fracExtendedBits(c.value, flags), c.result); break;
    case IntegerPart::cutSmall: {
        // The cut returns the value and the integer together, and both are checked: for -2.7 they
        // are the extended -2 and the integer -2.
        ExtendedCut cut = cutSmallBits(c.value, flags);
        EXPECT_EQ(cut.value, c.result);
        EXPECT_EQ(cut.integer, c.integer);
        break;
    }
    }
    EXPECT_EQ(flags, c.flags);
#if defined(STUDENT_RECORDS_X87_EXTENDED)
    // The cut has a branch of its own because the unit's answer for it carries an integer as well,
    // in a different result type from that of trunc and frac.
    if (c.operation == IntegerPart::cutSmall) {
        x87Reference::CutResult unit = x87Reference::cutSmall(c.value);
        EXPECT_EQ(unit.value, c.result);
        EXPECT_EQ(unit.integer, c.integer);
        EXPECT_EQ(unit.flags, x87Reference::asTheUnitReports(c.flags));
    } else {
        x87Reference::Result unit =
            c.operation == IntegerPart::trunc ? x87Reference::trunc(c.value) : x87Reference::frac(c.value);
        EXPECT_EQ(unit.bits, c.result);
        EXPECT_EQ(unit.flags, x87Reference::asTheUnitReports(c.flags));
    }
#endif
}

INSTANTIATE_TEST_SUITE_P(Table, IntegerPartOf, testing::ValuesIn(integerPartCases));

}  // namespace

}  // namespace TEST_FILE
