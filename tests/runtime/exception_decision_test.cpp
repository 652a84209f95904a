/*
 * Checks the decision taken for an exception from three inputs: its code, whether it struck at a
 * prefetch, and how many slots are already taken. The codes are passed in as plain numbers, so no
 * exception is raised. One parameterised test body serves three groups of cases: the table of
 * codes, the faults at a prefetch, and the limit on the slots.
 */
#include "runtime/exception_decision.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

namespace TEST_FILE {

namespace {

using Action = ExceptionAction;

// The code, atPrefetch and count are the input; the fields from action on are the expected
// decision.
struct DecisionCase {
    const char* name;
    // Codes without a row of their own are told apart by their top two bits: with both set, as in
    // 0xC0000135 or the bare 0xC0000000, the number is 217; 0x80000001, 0x40000005 and 0 give 255.
    std::uint32_t code;
    // Changes the outcome only for an access violation (0xC0000005), which then resumes at the
    // fault. An illegal instruction with the flag set still stops with 216.
    bool atPrefetch;
    // Slots already taken. With 15 the stop still goes ahead, with 16 the exception is left to the
    // platform; a prefetch fault resumes even at 16.
    std::uint8_t count;
    Action action;
    // Compared for every action: an exception left to the platform still carries its number (205
    // or 202 in the cases below), and a resumed prefetch fault carries 0.
    std::uint8_t number;
    // Expected for each stop in the cases except those with 201, 202, 215 and 218.
    bool reset;
    // True only for a stack overflow that finds a free slot, as its own stack has no room left for
    // the stop.
    bool emergencyStack;
};

// Lets GoogleTest show a case by its name in the output instead of dumping the bytes of the
// struct.
std::ostream& operator<<(std::ostream& out, const DecisionCase& c) { return out << c.name; }

class ExceptionDecisionTest : public testing::TestWithParam<DecisionCase> {};

TEST_P(ExceptionDecisionTest, GivesNumberResetAndAction)
{
    const DecisionCase& c = GetParam();
    // The braces fill the argument by position, so the order code, prefetch flag, count must match
    // its declaration.
    ExceptionDecision decision = decideOnException({c.code, c.atPrefetch, c.count});
    EXPECT_EQ(decision.action, c.action);
    EXPECT_EQ(decision.errorNumber, c.number);
    // The reset and the stack are compared only for a stop. In a row with another action their
    // values are not checked, so the true for reset in allSlotsTaken says nothing about the
    // decision.
    if (c.action == Action::resumeIntoStop) {
        EXPECT_EQ(decision.needsFloatingPointReset, c.reset);
        EXPECT_EQ(decision.onEmergencyStack, c.emergencyStack);
    }
}

constexpr Action stop = Action::resumeIntoStop;

// Every row of the exception table, with no slot taken.
INSTANTIATE_TEST_SUITE_P(
    Table, ExceptionDecisionTest,
    testing::Values(DecisionCase{"accessViolation", 0xC0000005, false, 0, stop, 216, true, false},
                    DecisionCase{"illegalInstruction", 0xC000001D, false, 0, stop, 216, true, false},
                    DecisionCase{"arrayBoundsExceeded", 0xC000008C, false, 0, stop, 201, false, false},
                    DecisionCase{"floatDenormalOperand", 0xC000008D, false, 0, stop, 206, true, false},
                    DecisionCase{"floatDivideByZero", 0xC000008E, false, 0, stop, 200, true, false},
                    DecisionCase{"floatInexactResult", 0xC000008F, false, 0, stop, 207, true, false},
                    DecisionCase{"floatInvalidOperation", 0xC0000090, false, 0, stop, 207, true, false},
                    DecisionCase{"floatOverflow", 0xC0000091, false, 0, stop, 205, true, false},
                    DecisionCase{"floatStackCheck", 0xC0000092, false, 0, stop, 207, true, false},
                    DecisionCase{"floatUnderflow", 0xC0000093, false, 0, stop, 206, true, false},
                    DecisionCase{"integerDivideByZero", 0xC0000094, false, 0, stop, 200, true, false},
                    DecisionCase{"integerOverflow", 0xC0000095, false, 0, stop, 215, false, false},
                    DecisionCase{"privilegedInstruction", 0xC0000096, false, 0, stop, 218, false, false},
                    DecisionCase{"stackOverflow", 0xC00000FD, false, 0, stop, 202, false, true},
                    DecisionCase{"controlCExit", 0xC000013A, false, 0, stop, 217, true, false},
                    DecisionCase{"otherErrorSeverity", 0xC0000135, false, 0, stop, 217, true, false},
                    DecisionCase{"bothTopBitsOnly", 0xC0000000, false, 0, stop, 217, true, false},
                    DecisionCase{"warningSeverity", 0x80000001, false, 0, stop, 255, true, false},
                    DecisionCase{"informationalSeverity", 0x40000005, false, 0, stop, 255, true, false},
                    DecisionCase{"unrecognisedSignal", 0x00000000, false, 0, stop, 255, true, false}));

// The case that resumes without a stop, and what its flag does elsewhere.
INSTANTIATE_TEST_SUITE_P(
    ResumedCases, ExceptionDecisionTest,
    testing::Values(DecisionCase{"prefetchFault", 0xC0000005, true, 0, Action::resumeAtFault, 0, false, false},
                    DecisionCase{"prefetchFlagOnIllegal", 0xC000001D, true, 0, stop, 216, true, false},
                    DecisionCase{"prefetchWithAllSlotsTaken", 0xC0000005, true, 16, Action::resumeAtFault, 0, false,
                                 false}));

// The slots: the last free one still defers, a full set leaves the exception
// to the platform.
INSTANTIATE_TEST_SUITE_P(Slots, ExceptionDecisionTest,
                         testing::Values(DecisionCase{"oneSlotTaken", 0xC0000091, false, 1, stop, 205, true, false},
                                         DecisionCase{"lastSlotFree", 0xC0000091, false, 15, stop, 205, true, false},
                                         DecisionCase{"allSlotsTaken", 0xC0000091, false, 16, Action::leaveToPlatform,
                                                      205, true, false},
                                         DecisionCase{"stackOverflowAllSlotsTaken", 0xC00000FD, false, 16,
                                                      Action::leaveToPlatform, 202, false, false}));

}  // namespace

}  // namespace TEST_FILE
