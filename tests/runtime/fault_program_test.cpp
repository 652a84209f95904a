// Runs the fault programs (tests/fault_programs) and checks how they end: the
// report of the stop on standard output and its number as the exit code.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <ostream>
#include <string>

#include "support/control_words_text.h"
#include "support/program_run.h"
#include "support/symbols.h"
#include "support/target_program.h"

namespace {

struct ProgramEnd {
    std::string standardOutput;
    int exitCode = -1;  // -1 when ended by a signal
    int signal = 0;
};

// Standard input is /dev/null, standard output a pipe; the argument, when
// given, is the program's only one.
ProgramEnd runFaultProgram(const char* path, const char* argument = nullptr)
{
    ProgramEnd end;
    int output[2];
    if (pipe2(output, O_CLOEXEC) != 0) return end;
    pid_t child = fork();
    if (child == 0) {
        int input = open("/dev/null", O_RDONLY);
        dup2(input, 0);
        dup2(output[1], 1);
        char* const argv[] = {const_cast<char*>(path), const_cast<char*>(argument), nullptr};
        execTargetProgram(path, argv);
        _exit(127);
    }
    close(output[1]);
    char buffer[4096];
    for (;;) {
        ssize_t n = read(output[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        end.standardOutput.append(buffer, static_cast<size_t>(n));
    }
    close(output[0]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status)) end.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) end.signal = WTERMSIG(status);
    return end;
}

// The report stands alone on the output, its address line repeats the error
// address, and the exit code is the number.
StopReport expectStop(const ProgramEnd& end, unsigned number)
{
    StopReport report;
    EXPECT_EQ(end.signal, 0);
    EXPECT_EQ(end.exitCode, static_cast<int>(number));
    EXPECT_TRUE(parseStopReport(end.standardOutput, report)) << end.standardOutput;
    EXPECT_EQ(report.number, number);
    EXPECT_EQ(report.textBefore, "");
    EXPECT_EQ(report.repeatedAddress, report.errorAddress);
    EXPECT_NE(report.errorAddress, "00000000");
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
#ifndef CONTROL_WORDS_PROGRAM
    GTEST_SKIP() << "x86 only: the x87 and SSE control words";
#else
    ProgramEnd end = runFaultProgram(CONTROL_WORDS_PROGRAM);
    EXPECT_EQ(end.signal, 0);
    EXPECT_EQ(end.exitCode, 0);
    expectStartUpControlWords(end.standardOutput);
#endif
}

// The software arithmetic's unmasked exceptions stop the program as the x87
// unit's do: the same number, reported for the routine that used the
// operator (here a step of its own below the driver, so two caller levels),
// with the error address inside that routine.
struct ExtendedFaultCase {
    const char* argument;
    unsigned number;
};

std::ostream& operator<<(std::ostream& out, const ExtendedFaultCase& c) { return out << c.argument; }

class ExtendedFaultProgram : public testing::TestWithParam<ExtendedFaultCase> {};

StopReport expectStopInFaultingStep(const char* program, const ExtendedFaultCase& c)
{
    StopReport report = expectStop(runFaultProgram(program, c.argument), c.number);
    EXPECT_EQ(report.callerCount, 2);
    SymbolRange step = symbolOf(program, "faultingStep");
    EXPECT_NE(step.size, 0u);
    EXPECT_TRUE(step.contains(hexValue(report.errorAddress))) << report.errorAddress;
    return report;
}

TEST_P(ExtendedFaultProgram, SoftwareArithmeticStopsInTheRoutineThatUsedTheOperator)
{
    expectStopInFaultingStep(SOFTWARE_EXTENDED_FAULT_PROGRAM, GetParam());
}

#if defined(X87_EXTENDED_FAULT_PROGRAM)
TEST_P(ExtendedFaultProgram, TheX87UnitStopsTheSameWay)
{
    expectStopInFaultingStep(X87_EXTENDED_FAULT_PROGRAM, GetParam());
}
#endif

INSTANTIATE_TEST_SUITE_P(Exceptions, ExtendedFaultProgram,
                         testing::Values(ExtendedFaultCase{"overflow", 205}, ExtendedFaultCase{"zero-divide", 200},
                                         ExtendedFaultCase{"invalid", 207}, ExtendedFaultCase{"double-overflow", 205},
                                         ExtendedFaultCase{"nan-compare", 207}));

// Nothing unmasked: the program ends normally.
TEST(ExtendedFaultProgram, NoExceptionEndsNormally)
{
    ProgramEnd end = runFaultProgram(SOFTWARE_EXTENDED_FAULT_PROGRAM, "none");
    EXPECT_EQ(end.signal, 0);
    EXPECT_EQ(end.exitCode, 0);
    EXPECT_EQ(end.standardOutput, "");
}

}  // namespace
