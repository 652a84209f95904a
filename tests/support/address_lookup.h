#pragma once
// The address script on a report of the program it belongs to: a malformed
// GPA stops the program with 106, and the script names the record loop's
// source lines in the report.

#include <gtest/gtest.h>
#include <string>

#include "support/command_run.h"
#include "support/program_run.h"
#include "support/temp_dir.h"

inline void expectReportNamedByScript(const std::string& program, const std::string& script)
{
    TempDir work;
    writeFile(work.file("in.txt"), "smith\n20 3,5\n");
    RunOptions options;
    options.programPath = program;
    options.workingDirectory = work.path();
    options.standardInput = "in.txt\nout.txt\n";
    RunResult run = runProgram(options);
    ASSERT_EQ(run.exitCode, 106) << run.standardOutput;
    writeFile(work.file("console.txt"), run.standardOutput);
    CommandResult named = runCommand({script}, work.file("console.txt"));
    EXPECT_EQ(named.exitCode, 0) << named.standardError;
    EXPECT_NE(named.standardOutput.find("/app/record_loop.h:"), std::string::npos) << named.standardOutput;
}
