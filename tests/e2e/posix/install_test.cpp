// Installing into a fresh prefix gives a program that runs on its own, the
// address script beside it and the manual page in its place.
// POSIX only: it installs the program with cmake --install and runs the copy.

#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

#include "support/address_lookup.h"
#include "support/build_tree.h"
#include "support/command_run.h"
#include "support/example_file_run.h"
#include "support/program_run.h"
#include "support/temp_dir.h"

namespace TEST_FILE {

TEST(Install, IntoAFreshPrefixGivesARunningProgramItsAddressScriptAndItsManualPage)
{
    TempDir prefix;
    std::string cmake = cmakeToolOfTheBuild("CMAKE_COMMAND", "cmake");
    CommandResult install = runCommand({cmake, "--install", buildDirectory(), "--prefix", prefix.path()});
    ASSERT_EQ(install.exitCode, 0) << install.standardOutput << install.standardError;

    EXPECT_EQ(readFile(prefix.file("share/man/man1/student-records.1")), readFile(STUDENT_RECORDS_MANUAL_PAGE));

    std::string installed = prefix.file("bin/student-records");
    ASSERT_EQ(access(installed.c_str(), X_OK), 0) << installed << " is not an executable file";
    expectExampleRun(installed);

    // The installed script finds the installed program beside it and names
    // the addresses of its report.
    std::string script = prefix.file("bin/student-records-addresses");
    ASSERT_EQ(access(script.c_str(), X_OK), 0) << script << " is not an executable file";
    expectReportNamedByScript(installed, script);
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

}  // namespace TEST_FILE
