// Runs the fault programs (tests/fault_programs) and checks how they end: the
// report of the stop on standard output and its number as the exit code.

#include <gtest/gtest.h>

#include <string>

#include "support/control_words_text.h"
#include "support/program_run.h"

namespace {

// Standard input is an empty pipe, standard output a pipe.
RunResult runFaultProgram(const char* path)
{
    RunOptions options;
    options.programPath = path;
    return runProgram(options);
}

// The report stands alone on the output, its address line repeats the error
// address, and the exit code is the number. Both builds link the program at
// the fixed base 0x400000: the faulting instruction lies in its image.
StopReport expectStop(const RunResult& end, unsigned number)
{
    StopReport report;
    EXPECT_EQ(end.signal, 0);
    EXPECT_EQ(end.exitCode, static_cast<int>(number));
    EXPECT_TRUE(parseStopReport(end.standardOutput, report)) << end.standardOutput;
    EXPECT_EQ(report.number, number);
    EXPECT_EQ(report.textBefore, "");
    EXPECT_EQ(report.repeatedAddress, report.errorAddress);
    EXPECT_GT(report.errorAddress, "00400000");
    EXPECT_LT(report.errorAddress, "01000000");
    return report;
}

// A fault in the driver's own frame has one caller level: the driver's
// return point into the start-up.
TEST(FaultProgram, ZeroDivisionInExtendedPrecisionStopsWith200)
{
    StopReport report = expectStop(runFaultProgram(ZERO_DIVIDE_PROGRAM), 200);
    EXPECT_EQ(report.callerCount, 1);
}

TEST(FaultProgram, NullPointerWriteStopsWith216)
{
    StopReport report = expectStop(runFaultProgram(NULL_POINTER_PROGRAM), 216);
    EXPECT_EQ(report.callerCount, 1);
}

// The stop runs on a stack of its own, yet the walk still reads the frames of
// the exhausted stack: the same return point into the recursion, level after
// level, up to the walk's bound for a pipe.
TEST(FaultProgram, StackOverflowStopsWith202AndWalksTheExhaustedStack)
{
    StopReport report = expectStop(runFaultProgram(STACK_OVERFLOW_PROGRAM), 202);
    ASSERT_GE(report.callerCount, 3);
    EXPECT_EQ(report.callerAddresses[1], report.callerAddresses[0]);
    EXPECT_EQ(report.callerAddresses[report.callerCount - 1], report.callerAddresses[1]);
}

// The environment after start-up, and a probe whose instruction is illegal:
// its fault is absorbed, SSE is marked unsupported and the program goes on to
// a normal end.
TEST(FaultProgram, StartUpLoadsTheControlWordsAndAFailedProbeIsAbsorbed)
{
    RunResult end = runFaultProgram(CONTROL_WORDS_PROGRAM);
    EXPECT_EQ(end.signal, 0);
    EXPECT_EQ(end.exitCode, 0);
    expectStartUpControlWords(end.standardOutput);
}

}  // namespace
