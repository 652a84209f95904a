// Runs the fault programs (tests/fault_programs) and checks how they end: the
// report of the stop on standard output and its number as the exit code.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "support/control_words_text.h"
#include "support/extended_fault_cases.h"
#include "support/fault_program_run.h"

namespace TEST_FILE {

namespace {

// A fault in the driver's own frame has one caller level: the driver's
// return point into the start-up.
TEST(FaultProgram, ZeroDivisionInExtendedPrecisionStopsWith200)
{
    StopReport report = expectFaultStop(runFaultProgram(ZERO_DIVIDE_PROGRAM), 200);
    EXPECT_EQ(report.callerCount, 1);
}

TEST(FaultProgram, NullPointerWriteStopsWith216)
{
    StopReport report = expectFaultStop(runFaultProgram(NULL_POINTER_PROGRAM), 216);
    EXPECT_EQ(report.callerCount, 1);
}

// The stop runs on a stack of its own, yet the walk still reads the frames of
// the exhausted stack: the same return point into the recursion, level after
// level, up to the walk's bound for a pipe.
TEST(FaultProgram, StackOverflowStopsWith202AndWalksTheExhaustedStack)
{
    StopReport report = expectFaultStop(runFaultProgram(STACK_OVERFLOW_PROGRAM), 202);
    ASSERT_GE(report.callerCount, 3);
    EXPECT_EQ(report.callerAddresses[1], report.callerAddresses[0]);
    EXPECT_EQ(report.callerAddresses[report.callerCount - 1], report.callerAddresses[1]);
}

// The environment after start-up, and a probe whose instruction is illegal:
// its fault is absorbed, the probe fails and the program goes on to a normal
// end.
TEST(FaultProgram, StartUpLoadsTheControlWordsAndAFailedProbeIsAbsorbed)
{
#ifndef CONTROL_WORDS_PROGRAM
    GTEST_SKIP() << "x86 only: the x87 and SSE control words";
#else
    RunResult end = runFaultProgram(CONTROL_WORDS_PROGRAM);
    EXPECT_EQ(end.signal, 0);
    EXPECT_EQ(end.exitCode, 0);
    expectStartUpControlWords(end.standardOutput);
#endif
}

// The software arithmetic's unmasked exceptions stop the program as the x87
// unit's do: the same number, reported for the routine that used the
// operator (here a step of its own below the driver, so two caller levels).
// Where in that routine: extended_fault_address_test.cpp.
class ExtendedFaultProgram : public testing::TestWithParam<ExtendedFaultCase> {};

TEST_P(ExtendedFaultProgram, SoftwareArithmeticStopsInTheStepBelowTheDriver)
{
    StopReport report =
        expectFaultStop(runFaultProgram(SOFTWARE_EXTENDED_FAULT_PROGRAM, GetParam().argument), GetParam().number);
    EXPECT_EQ(report.callerCount, 2);
}

#if defined(X87_EXTENDED_FAULT_PROGRAM)
TEST_P(ExtendedFaultProgram, TheX87UnitStopsTheSameWay)
{
    StopReport report =
        expectFaultStop(runFaultProgram(X87_EXTENDED_FAULT_PROGRAM, GetParam().argument), GetParam().number);
    EXPECT_EQ(report.callerCount, 2);
}
#endif

INSTANTIATE_TEST_SUITE_P(Exceptions, ExtendedFaultProgram, testing::ValuesIn(extendedFaultCases));

// Nothing unmasked: the program ends normally.
TEST(ExtendedFaultProgram, NoExceptionEndsNormally)
{
    RunResult end = runFaultProgram(SOFTWARE_EXTENDED_FAULT_PROGRAM, "none");
    EXPECT_EQ(end.signal, 0);
    EXPECT_EQ(end.exitCode, 0);
    EXPECT_EQ(end.standardOutput, "");
}

}  // namespace

}  // namespace TEST_FILE
