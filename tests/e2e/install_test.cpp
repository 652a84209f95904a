// Installing into a fresh prefix gives a program that runs on its own, the
// address script beside it and the manual page in its place.

#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

#include "support/command_run.h"
#include "support/example_file_run.h"
#include "support/program_run.h"
#include "support/temp_dir.h"

namespace {

std::string buildDirectory()
{
    std::string program = STUDENT_RECORDS_PROGRAM;
    return program.substr(0, program.rfind('/'));
}

// The cmake that configured the build, from its cache; cmake on PATH otherwise.
std::string cmakeOfTheBuild()
{
    std::ifstream cache(buildDirectory() + "/CMakeCache.txt");
    const std::string key = "CMAKE_COMMAND:INTERNAL=";
    std::string line;
    while (std::getline(cache, line))
        if (line.rfind(key, 0) == 0) return line.substr(key.size());
    return "cmake";
}

}  // namespace

TEST(Install, IntoAFreshPrefixGivesARunningProgramItsAddressScriptAndItsManualPage)
{
    TempDir prefix;
    CommandResult install = runCommand({cmakeOfTheBuild(), "--install", buildDirectory(), "--prefix", prefix.path()});
    ASSERT_EQ(install.exitCode, 0) << install.standardOutput << install.standardError;

    EXPECT_EQ(readFile(prefix.file("share/man/man1/student-records.1")), readFile(STUDENT_RECORDS_MANUAL_PAGE));

    std::string installed = prefix.file("bin/student-records");
    ASSERT_EQ(access(installed.c_str(), X_OK), 0) << installed << " is not an executable file";
    expectExampleRun(installed);

    // The installed script finds the installed program beside it and names
    // the addresses of its report.
    std::string script = prefix.file("bin/student-records-addresses");
    ASSERT_EQ(access(script.c_str(), X_OK), 0) << script << " is not an executable file";
    TempDir work;
    writeFile(work.file("in.txt"), "smith\n20 3,5\n");
    RunOptions options;
    options.programPath = installed;
    options.workingDirectory = work.path();
    options.standardInput = "in.txt\nout.txt\n";
    RunResult run = runProgram(options);
    ASSERT_EQ(run.exitCode, 106) << run.standardOutput;
    writeFile(work.file("console.txt"), run.standardOutput);
    CommandResult named = runCommand({script}, work.file("console.txt"));
    EXPECT_EQ(named.exitCode, 0) << named.standardError;
    EXPECT_NE(named.standardOutput.find("/app/record_loop.h:"), std::string::npos) << named.standardOutput;
}

// The run above proves something only if the runner starts the program it is
// given: a missing one must fail to start (123), not fall back to the build.
TEST(Install, TheRunnerStartsTheProgramItIsGiven)
{
    TempDir empty;
    RunOptions options;
    options.programPath = empty.file("no-such-program");
    options.standardInput = "\n\n";
    RunResult result = runProgram(options);
    EXPECT_EQ(result.exitCode, 123);
    EXPECT_EQ(result.standardOutput, "");
}
