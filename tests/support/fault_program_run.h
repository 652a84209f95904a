#pragma once
// A fault program (tests/fault_programs) run on empty standard input with its
// output on a pipe, and the check of the stop it ends in.

#include <gtest/gtest.h>

#include <string>

#include "support/console_text.h"
#include "support/program_run.h"

// The argument, when given, is the program's only one.
inline RunResult runFaultProgram(const char* path, const char* argument = nullptr)
{
    RunOptions options;
    options.programPath = path;
    if (argument != nullptr) options.arguments.push_back(argument);
    return runProgram(options);
}

// The report stands alone on the output, its address line repeats the error
// address, and the exit code is the number. Both builds link the program at
// the fixed base 0x400000: the faulting instruction lies in its image.
inline StopReport expectFaultStop(const RunResult& end, unsigned number)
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
