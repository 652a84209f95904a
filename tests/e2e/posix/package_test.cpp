// The Debian package, made by CPack from the build and unpacked with dpkg-deb
// into a scratch root: the program there answers --version and runs the
// example kept in the package, the address script there names the source
// lines of a report of the stripped program from the debug information in the
// package, and the documentation is in its place.
// POSIX only: it packs with CPack and unpacks with dpkg-deb.

#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>

#include "support/address_lookup.h"
#include "support/build_tree.h"
#include "support/command_run.h"
#include "support/document_links.h"
#include "support/example_file_run.h"
#include "support/program_run.h"
#include "support/temp_dir.h"

namespace TEST_FILE {

namespace {

namespace fs = std::filesystem;

// The one .deb that CPack wrote into the folder; empty when there is not
// exactly one.
std::string packageIn(const std::string& folder)
{
    std::string found;
    int count = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".deb") {
            found = entry.path().string();
            count++;
        }
    return count == 1 ? found : "";
}

// Every file and link below the root, as paths relative to it; a debug file
// named by a build ID stands as its folder's name plus "<id>.debug".
std::set<std::string> entriesBelow(const std::string& root)
{
    std::set<std::string> entries;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_directory() && !entry.is_symlink()) continue;
        std::string path = entry.path().lexically_relative(root).string();
        if (path.rfind("usr/lib/debug/.build-id/", 0) == 0 && entry.path().extension() == ".debug")
            path = "usr/lib/debug/.build-id/<id>.debug";
        entries.insert(path);
    }
    return entries;
}

}  // namespace

TEST(DebianPackage, UnpackedItRunsTheExampleAndNamesTheAddressesOfAReport)
{
    if (runCommand({"dpkg-deb", "--version"}).exitCode == 127) GTEST_SKIP() << "dpkg-deb is not installed";

    TempDir out;
    CommandResult made = runCommand({cmakeToolOfTheBuild("CMAKE_CPACK_COMMAND", "cpack"), "--config",
                                     buildDirectory() + "/CPackConfig.cmake", "-B", out.path()});
    ASSERT_EQ(made.exitCode, 0) << made.standardOutput << made.standardError;
    std::string package = packageIn(out.path());
    ASSERT_NE(package, "") << "not one .deb in " << out.path();

    // The packaged program is linked dynamically on every processor: it needs
    // the C library (with the sanitizers' libraries in a sanitizer build),
    // found by dpkg-shlibdeps.
    CommandResult depends = runCommand({"dpkg-deb", "--field", package, "Depends"});
    EXPECT_NE(depends.standardOutput.find("libc6 (>= "), std::string::npos) << depends.standardOutput;

    TempDir root;
    CommandResult unpacked = runCommand({"dpkg-deb", "-x", package, root.path()});
    ASSERT_EQ(unpacked.exitCode, 0) << unpacked.standardError;

    const std::set<std::string> expected = {
        "usr/bin/student-records",
        "usr/bin/student-records-addresses",
        "usr/lib/debug/.build-id/<id>.debug",
        "usr/share/doc/student-records/README.md",
        "usr/share/doc/student-records/changelog.Debian.gz",
        "usr/share/doc/student-records/copyright",
        "usr/share/doc/student-records/doc/names-that-differ.md",
        "usr/share/doc/student-records/doc/run-time-errors.md",
        "usr/share/doc/student-records/doc/student-records.1.md",
        "usr/share/doc/student-records/doc/user-guide.md",
        "usr/share/doc/student-records/examples/students.console",
        "usr/share/doc/student-records/examples/students.out",
        "usr/share/doc/student-records/examples/students.txt",
        "usr/share/lintian/overrides/student-records",
        "usr/share/man/man1/student-records-addresses.1.gz",
        "usr/share/man/man1/student-records.1.gz",
    };
    EXPECT_EQ(entriesBelow(root.path()), expected);
    expectDocumentsLinkOnlyWithin(root.file("usr/share/doc/student-records"));

    std::string program = root.file("usr/bin/student-records");
    std::string script = root.file("usr/bin/student-records-addresses");
    ASSERT_EQ(access(program.c_str(), X_OK), 0) << program << " is not an executable file";
    ASSERT_EQ(access(script.c_str(), X_OK), 0) << script << " is not an executable file";

    // Dynamic, through the system's loader, and at fixed addresses (no PIE).
    CommandResult headers = runCommand({"readelf", "--file-header", "--program-headers", "--wide", program});
    ASSERT_EQ(headers.exitCode, 0) << headers.standardError;
    EXPECT_NE(headers.standardOutput.find("EXEC (Executable file)"), std::string::npos) << headers.standardOutput;
    EXPECT_NE(headers.standardOutput.find("Requesting program interpreter: /lib"), std::string::npos)
        << headers.standardOutput;

    RunOptions version;
    version.programPath = program;
    version.arguments = {"--version"};
    RunResult answered = runProgram(version);
    EXPECT_EQ(answered.exitCode, 0);
    EXPECT_EQ(answered.standardOutput, "student-records " STUDENT_RECORDS_VERSION "\r\n");

    expectExampleRun(program, root.file("usr/share/doc/student-records/examples/"));
    expectReportNamedByScript(program, script);

    // The manual page, compressed, and the address script's name for it.
    for (const char* page : {"student-records.1.gz", "student-records-addresses.1.gz"}) {
        CommandResult manual = runCommand({"gzip", "-dc", root.file("usr/share/man/man1/") + page});
        EXPECT_EQ(manual.exitCode, 0) << page;
        EXPECT_EQ(manual.standardOutput, readFile(STUDENT_RECORDS_MANUAL_PAGE)) << page;
    }

    // The licence, whole, in Debian's machine-readable copyright format.
    std::string copyright = readFile(root.file("usr/share/doc/student-records/copyright"));
    EXPECT_EQ(copyright.rfind("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n", 0), 0u);
    EXPECT_NE(copyright.find("\nLicense: Expat\n"), std::string::npos);
    std::istringstream licence(readFile(STUDENT_RECORDS_SOURCE_DIR "/LICENSE"));
    std::string line;
    while (std::getline(licence, line)) {
        if (line.empty() || line.rfind("MIT", 0) == 0 || line.rfind("Copyright (c) ", 0) == 0) continue;
        EXPECT_NE(copyright.find("\n " + line + "\n"), std::string::npos) << line;
    }

    // The user's documents, those of the source tree.
    for (const std::string document : {"doc/user-guide.md", "doc/run-time-errors.md", "doc/names-that-differ.md"})
        EXPECT_TRUE(readFile(root.file("usr/share/doc/student-records/" + document)) ==
                    readFile(STUDENT_RECORDS_SOURCE_DIR "/" + document))
            << document << " is not the source tree's";
}

}  // namespace TEST_FILE
