// The Linux release archive as a user gets it: unpacked in an empty folder it
// holds exactly the static image, the address script, the manual page, the
// README with the user's documents in doc/, the licence and the example
// files; its entries are packed the same
// whoever packs them; the image needs nothing from the system it runs on,
// answers --version with no environment at all, runs the example, and the
// script beside it names the lines of its report.
// POSIX only: it unpacks a tar archive and runs a Linux image.

#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/address_lookup.h"
#include "support/command_run.h"
#include "support/document_links.h"
#include "support/example_file_run.h"
#include "support/program_run.h"
#include "support/temp_dir.h"

namespace TEST_FILE {

namespace {

#ifdef STUDENT_RECORDS_LINUX_ARCHIVE
const std::string archive = STUDENT_RECORDS_LINUX_ARCHIVE;
#else
const std::string archive;
#endif

// The archive's top folder: its name without ".tar.gz".
std::string topFolder()
{
    std::string name = archive.substr(archive.rfind('/') + 1);
    return name.substr(0, name.size() - std::string(".tar.gz").size());
}

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

// The words of one line of `tar -tv`: mode, owner/group, size, date, time, name.
std::vector<std::string> wordsOf(const std::string& line)
{
    std::vector<std::string> words;
    std::istringstream in(line);
    std::string word;
    while (in >> word) words.push_back(word);
    return words;
}

class LinuxReleaseArchive : public testing::Test {
protected:
    void SetUp() override
    {
        if (archive.empty()) GTEST_SKIP() << "this build links dynamically (sanitizers) and packs no release archive";
        CommandResult unpacked = runCommand({"tar", "-xzf", archive, "-C", unpackedInto.path()});
        ASSERT_EQ(unpacked.exitCode, 0) << unpacked.standardError;
        folder = unpackedInto.file(topFolder()) + "/";
    }

    TempDir unpackedInto;
    std::string folder;
};

TEST_F(LinuxReleaseArchive, HoldsTheImageAndItsFilesSortedWithOneOwnerOneTimeAndFixedModes)
{
    CommandResult listing = runCommand({"tar", "-tvzf", archive});
    ASSERT_EQ(listing.exitCode, 0) << listing.standardError;
    const std::string top = topFolder() + "/";
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"drwxr-xr-x", top},
        {"-rw-r--r--", top + "LICENSE"},
        {"-rw-r--r--", top + "README.md"},
        {"drwxr-xr-x", top + "doc/"},
        {"-rw-r--r--", top + "doc/names-that-differ.md"},
        {"-rw-r--r--", top + "doc/run-time-errors.md"},
        {"-rw-r--r--", top + "doc/student-records.1.md"},
        {"-rw-r--r--", top + "doc/user-guide.md"},
        {"drwxr-xr-x", top + "examples/"},
        {"-rw-r--r--", top + "examples/students.console"},
        {"-rw-r--r--", top + "examples/students.out"},
        {"-rw-r--r--", top + "examples/students.txt"},
        {"-rwxr-xr-x", top + "student-records"},
        {"-rwxr-xr-x", top + "student-records-addresses"},
        {"-rw-r--r--", top + "student-records.1"},
    };
    std::vector<std::string> lines = linesOf(listing.standardOutput);
    ASSERT_EQ(lines.size(), expected.size()) << listing.standardOutput;
    std::set<std::string> times;
    for (size_t i = 0; i < lines.size(); i++) {
        std::vector<std::string> words = wordsOf(lines[i]);
        ASSERT_EQ(words.size(), 6u) << lines[i];
        EXPECT_EQ(words[0], expected[i].first) << lines[i];
        EXPECT_EQ(words[1], "0/0") << lines[i];
        EXPECT_EQ(words[5], expected[i].second) << lines[i];
        times.insert(words[3] + " " + words[4]);
    }
    EXPECT_EQ(times.size(), 1u) << listing.standardOutput;

    // Each packed file and the file of the source tree it must equal (the
    // README aside: no test reads it).
    const std::pair<std::string, std::string> copies[] = {
        {"doc/user-guide.md", "doc/user-guide.md"},
        {"doc/run-time-errors.md", "doc/run-time-errors.md"},
        {"doc/names-that-differ.md", "doc/names-that-differ.md"},
        {"doc/student-records.1.md", "doc/student-records.1.md"},
        {"LICENSE", "LICENSE"},
        {"examples/students.txt", "examples/students.txt"},
        {"examples/students.out", "examples/students.out"},
        {"examples/students.console", "examples/students.console"},
        {"student-records-addresses", "tools/student-records-addresses"},
    };
    for (const auto& [packed, source] : copies)
        EXPECT_TRUE(readFile(folder + packed) == readFile(STUDENT_RECORDS_SOURCE_DIR "/" + source))
            << packed << " is not " << source << " of the source tree";
    EXPECT_TRUE(readFile(folder + "student-records.1") == readFile(STUDENT_RECORDS_MANUAL_PAGE))
        << "not the build's manual page";
    EXPECT_TRUE(readFile(folder + "student-records") == readFile(STUDENT_RECORDS_PROGRAM)) << "not the build's program";
    expectDocumentsLinkOnlyWithin(folder);
}

// Static, at fixed addresses: no loader, no dynamic section, not PIE.
TEST_F(LinuxReleaseArchive, TheImageIsStaticAtFixedAddresses)
{
    CommandResult headers =
        runCommand({"readelf", "--file-header", "--program-headers", "--wide", folder + "student-records"});
    ASSERT_EQ(headers.exitCode, 0) << headers.standardError;
    EXPECT_NE(headers.standardOutput.find("EXEC (Executable file)"), std::string::npos) << headers.standardOutput;
    EXPECT_EQ(headers.standardOutput.find("INTERP"), std::string::npos) << headers.standardOutput;
    EXPECT_EQ(headers.standardOutput.find("DYNAMIC"), std::string::npos) << headers.standardOutput;
}

// No variable at all (no PATH, no HOME, no locale), from an empty folder.
TEST_F(LinuxReleaseArchive, TheImageAnswersVersionWithAnEmptyEnvironmentInAnEmptyFolder)
{
    TempDir empty;
    std::vector<std::string> command = {"env", "-C", empty.path(), "-i"};
#ifdef STUDENT_RECORDS_EMULATOR
    for (const char* word : {STUDENT_RECORDS_EMULATOR}) command.push_back(word);
#endif
    command.insert(command.end(), {folder + "student-records", "--version"});
    CommandResult answered = runCommand(command);
    EXPECT_EQ(answered.exitCode, 0) << answered.standardError;
    EXPECT_EQ(answered.standardOutput, "student-records " STUDENT_RECORDS_VERSION "\r\n");
}

TEST_F(LinuxReleaseArchive, TheImageRunsTheExampleAndTheScriptBesideItNamesItsReport)
{
    expectExampleRun(folder + "student-records", folder + "examples/");
    expectReportNamedByScript(folder + "student-records", folder + "student-records-addresses");
}

}  // namespace

}  // namespace TEST_FILE
