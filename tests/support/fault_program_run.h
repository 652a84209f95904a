#pragma once
// A fault program (tests/fault_programs) run on empty standard input with its
// output on a pipe, and the check of the stop it ends in.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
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
// address, and the exit code is the number. Every build links the program at
// the fixed base of its processor (STUDENT_RECORDS_IMAGE_BASE): the faulting
// instruction lies in the first 12 MiB above it.
inline std::string imageAddressText(std::uint32_t address)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string text(8, '0');
    for (int i = 7; i >= 0; i--, address >>= 4) text[static_cast<std::size_t>(i)] = digits[address & 0xF];
    return text;
}

inline StopReport expectFaultStop(const RunResult& end, unsigned number)
{
    StopReport report;
    EXPECT_EQ(end.signal, 0);
    EXPECT_EQ(end.exitCode, static_cast<int>(number));
    EXPECT_TRUE(parseStopReport(end.standardOutput, report)) << end.standardOutput;
    EXPECT_EQ(report.number, number);
    EXPECT_EQ(report.textBefore, "");
    EXPECT_EQ(report.repeatedAddress, report.errorAddress);
    EXPECT_GT(report.errorAddress, imageAddressText(STUDENT_RECORDS_IMAGE_BASE));
    EXPECT_LT(report.errorAddress, imageAddressText(STUDENT_RECORDS_IMAGE_BASE + 0xC00000));
    return report;
}
