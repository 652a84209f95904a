#pragma once
// The example in examples/ (or a packaged copy of that folder): a program (the
// built one, or an installed copy) runs on students.txt in a fresh folder, and
// its console text and output file must equal the expected files kept beside
// the example.

#include <gtest/gtest.h>
#include <string>

#include "support/program_run.h"
#include "support/temp_dir.h"
#include "support/text_difference.h"

inline const std::string exampleFolder = STUDENT_RECORDS_SOURCE_DIR "/examples/";

inline void expectExampleRun(const std::string& programPath = "", const std::string& folder = exampleFolder)
{
    TempDir work;
    writeFile(work.file("students.txt"), readFile(folder + "students.txt"));
    RunOptions options;
    options.programPath = programPath;
    options.workingDirectory = work.path();
    options.standardInput = "students.txt\nstudents.out\n";
    RunResult result = runProgram(options);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_TRUE(sameLines(readFile(folder + "students.console"), result.standardOutput));
    EXPECT_TRUE(sameLines(readFile(folder + "students.out"), readFile(work.file("students.out"))));
}
