// Installing into a fresh prefix gives a program that runs on its own, the
// address script beside it, the manual page under both their names, and the
// documents the usage and the page point to.
// POSIX only: it installs the program with cmake --install and runs the copy.
//
// The test installs the build's one component alone, which keeps its list of
// files in install_manifest_Unspecified.txt: install_manifest.txt is the list
// of the user's own `make install`, which `make uninstall` reads, and no test
// writes it. It installs from the build folder that
// STUDENT_RECORDS_INSTALL_FROM names, when set (the uninstall test runs it on
// a build of its own), else from this build.

#include <gtest/gtest.h>
#include <cstdlib>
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
    const char* from = std::getenv("STUDENT_RECORDS_INSTALL_FROM");
    std::string build = from != nullptr ? from : buildDirectory();
    std::string cmake = cmakeToolOfTheBuild("CMAKE_COMMAND", "cmake");
    CommandResult install =
        runCommand({cmake, "--install", build, "--component", "Unspecified", "--prefix", prefix.path()});
    ASSERT_EQ(install.exitCode, 0) << install.standardOutput << install.standardError;

    EXPECT_EQ(readFile(prefix.file("share/man/man1/student-records.1")),
              readFile(from != nullptr ? build + "/student-records.1" : STUDENT_RECORDS_MANUAL_PAGE));
    EXPECT_EQ(readFile(prefix.file("share/man/man1/student-records-addresses.1")), ".so man1/student-records.1\n");
    // What the usage and the manual page point to, as the package lays it out.
    const std::string documents = "share/doc/student-records/";
    for (const char* file :
         {"README.md", "doc/student-records.1.md", "doc/user-guide.md", "doc/run-time-errors.md",
          "doc/names-that-differ.md", "examples/students.txt", "examples/students.out", "examples/students.console"})
        EXPECT_EQ(readFile(prefix.file(documents + file)), readFile(STUDENT_RECORDS_SOURCE_DIR "/" + std::string(file)))
            << file;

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
