// The dialogue run as a user runs it, over pipes: the exact bytes of standard
// output and of the output file, and the exit code.
// POSIX only: it reads the program's symbols with nm and writes to /dev/full.

#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "support/example_data.h"
#include "support/program_run.h"
#include "support/symbols.h"
#include "support/temp_dir.h"
#include "support/text_difference.h"

namespace TEST_FILE {

namespace {

class Dialogue : public ::testing::Test {
protected:
    TempDir dir;

    RunResult run(const std::string& typed)
    {
        RunOptions options;
        options.workingDirectory = dir.path();
        options.standardInput = typed;
        return runProgram(options);
    }
};

// Runs that end normally after the dialogue, with no record read: the
// console shows the dialogue and the closing line, and a named output file is
// created, or emptied when it exists.
struct QuietRun {
    const char* what;
    const char* inputFile;  // created with inputBytes; nullptr: none
    std::string inputBytes;
    std::string typed;
    std::string inputName;  // the names as the dialogue echoes them
    std::string outputName;
    bool outputFileExists;  // before the run, with an old listing
};

class QuietRuns : public Dialogue, public ::testing::WithParamInterface<QuietRun> {};

TEST_P(QuietRuns, ShowTheDialogueAndTheClosingLine)
{
    const QuietRun& c = GetParam();
    if (c.inputFile != nullptr) writeFile(dir.file(c.inputFile), c.inputBytes);
    if (c.outputFileExists) writeFile(dir.file(c.outputName), "old listing");
    RunResult result = run(c.typed);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.standardOutput, dialogueOverPipes(c.inputName, c.outputName) + endLine);
    if (!c.outputName.empty()) {
        ASSERT_TRUE(fileExists(dir.file(c.outputName)));
        EXPECT_EQ(readFile(dir.file(c.outputName)), "");
    }
}

const std::string longName(255, 'n');

const QuietRun quietRuns[] = {
    {"an empty input file", "in.txt", "", "in.txt\nout.txt\n", "in.txt", "out.txt", false},
    {"an existing output file", "in.txt", "", "in.txt\nout.txt\n", "in.txt", "out.txt", true},
    {"data that ends at once", "in.txt",
     "\x1a"
     "smith\n20 3.5\n",
     "in.txt\nout.txt\n", "in.txt", "out.txt", false},
    {"names with blanks used as typed", " in.txt ", "", " in.txt \r\nout file.txt\r\n", " in.txt ", "out file.txt",
     false},
    {"a name line over 255 bytes", longName.c_str(), "", longName + std::string(45, 'z') + "\nout.txt\n", longName,
     "out.txt", false},
    // The empty input name reads the rest of standard input (nothing), and
    // the empty output name writes to standard output.
    {"standard input at its end", nullptr, "", "", "", "", false},
    // standardInput took the records into its buffer with the names, so the
    // new stream on the same handle finds no data.
    {"records already taken in by the dialogue", nullptr, "", "\nout.txt\nsmith\n20 3.5\n", "", "out.txt", true},
};

INSTANTIATE_TEST_SUITE_P(Table, QuietRuns, ::testing::ValuesIn(quietRuns),
                         [](const ::testing::TestParamInfo<QuietRun>& info) { return testNameOf(info.param.what); });

TEST_F(Dialogue, BackslashSeparatesFolders)
{
    mkdir(dir.file("data").c_str(), 0755);
    writeFile(dir.file("data/in.txt"), "");
    RunResult result = run("data\\in.txt\ndata\\out.txt\n");
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_TRUE(fileExists(dir.file("data/out.txt")));
}

// A stop in the driver: the report follows what the console had, and names
// the check's return point and the driver's return point into the start-up
// (the start-up's label driverCallReturn).
void expectDriverStop(const RunResult& result, unsigned number, const std::string& before)
{
    EXPECT_EQ(result.exitCode, static_cast<int>(number % 256));
    StopReport report;
    ASSERT_TRUE(parseStopReport(result.standardOutput, report)) << result.standardOutput;
    EXPECT_EQ(report.number, number);
    EXPECT_EQ(report.textBefore, before);
    EXPECT_EQ(report.repeatedAddress, report.errorAddress);
    ASSERT_EQ(report.callerCount, 1);
    SymbolRange driver = programSymbol("_Z10runProgramv");
    SymbolRange driverReturn = programSymbol("driverCallReturn");
    ASSERT_GT(driver.size, 0u);
    ASSERT_TRUE(driverReturn.found);
    EXPECT_TRUE(driver.contains(hexValue(report.errorAddress))) << report.errorAddress;
    EXPECT_EQ(hexValue(report.callerAddresses[0]), driverReturn.start) << report.callerAddresses[0];
}

TEST_F(Dialogue, AMissingInputFileStopsWith2AndTheOutputFileIsNotCreated)
{
    RunResult result = run("missing.txt\nout.txt\n");
    expectDriverStop(result, 2, dialogueOverPipes("missing.txt", "out.txt"));
    EXPECT_FALSE(fileExists(dir.file("out.txt")));
}

TEST_F(Dialogue, AMissingInputFileLeavesAnExistingOutputFileAlone)
{
    writeFile(dir.file("out.txt"), "keep me");
    RunResult result = run("missing.txt\nout.txt\n");
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(readFile(dir.file("out.txt")), "keep me");
}

// Opens that fail, each with its number.
struct FailedOpen {
    const char* what;
    void (*prepare)(const TempDir& dir);
    std::string inputName;
    std::string outputName;
    unsigned number;
};

class FailedOpens : public Dialogue, public ::testing::WithParamInterface<FailedOpen> {};

TEST_P(FailedOpens, StopInTheDriverWithTheirNumber)
{
    const FailedOpen& c = GetParam();
    c.prepare(dir);
    RunResult result = run(c.inputName + "\n" + c.outputName + "\n");
    expectDriverStop(result, c.number, dialogueOverPipes(c.inputName, c.outputName));
}

void makeInputFile(const TempDir& dir) { writeFile(dir.file("in.txt"), ""); }
void makeFolder(const TempDir& dir) { mkdir(dir.file("folder").c_str(), 0755); }

const FailedOpen failedOpens[] = {
    {"missing folder on the input path", [](const TempDir&) {}, "nofolder/in.txt", "out.txt", 3},
    {"input file that is a folder", makeFolder, "folder", "out.txt", 5},
    {"missing folder on the output path", makeInputFile, "in.txt", "nofolder/out.txt", 3},
    {"output file that is a folder",
     [](const TempDir& dir) {
         makeInputFile(dir);
         makeFolder(dir);
     },
     "in.txt", "folder", 5},
    // An error number above 255 is reported in full and exits with its low
    // bits: a link to itself cannot be resolved.
    {"link loop", [](const TempDir& dir) { symlink("loop.txt", dir.file("loop.txt").c_str()); }, "loop.txt", "out.txt",
     1921},
};

INSTANTIATE_TEST_SUITE_P(Table, FailedOpens, ::testing::ValuesIn(failedOpens),
                         [](const ::testing::TestParamInfo<FailedOpen>& info) { return testNameOf(info.param.what); });

class SameFileForBoth : public Dialogue, public ::testing::WithParamInterface<const char*> {};

TEST_P(SameFileForBoth, StopsWith5AndLeavesTheInputUnchanged)
{
    const std::string contents = "smith\n20 3.5\nJones\n19 3.25\n";
    writeFile(dir.file("in.txt"), contents);
    mkdir(dir.file("sub").c_str(), 0755);
    symlink("in.txt", dir.file("link.txt").c_str());
    link(dir.file("in.txt").c_str(), dir.file("hard.txt").c_str());
    std::string outputName = GetParam();
    RunResult result = run("in.txt\n" + outputName + "\n");
    expectDriverStop(result, 5, dialogueOverPipes("in.txt", outputName));
    EXPECT_EQ(readFile(dir.file("in.txt")), contents);
}

INSTANTIATE_TEST_SUITE_P(Names, SameFileForBoth,
                         ::testing::Values("in.txt", "./in.txt", "sub/../in.txt", ".\\in.txt", "link.txt", "hard.txt"));

// An empty input file and the names typed for it; each test says how standard
// output fails.
class DialogueOutput : public ::testing::Test {
protected:
    TempDir dir;

    RunOptions emptyInputRun()
    {
        writeFile(dir.file("in.txt"), "");
        RunOptions options;
        options.workingDirectory = dir.path();
        options.standardInput = "in.txt\nout.txt\n";
        return options;
    }
};

TEST_F(DialogueOutput, StandardOutputOnAFullDeviceExitsWith101)
{
    RunOptions options = emptyInputRun();
    options.standardOutputPath = "/dev/full";
    RunResult result = runProgram(options);
    EXPECT_EQ(result.exitCode, 101);
    EXPECT_EQ(result.signal, 0);
}

TEST_F(DialogueOutput, AReaderThatGoesAwayGives101AndNoDeathBySignal)
{
    RunOptions options = emptyInputRun();
    options.noReader = true;
    RunResult result = runProgram(options);
    EXPECT_EQ(result.signal, 0);
    EXPECT_EQ(result.exitCode, 101);
}

TEST_F(DialogueOutput, AFailedLastWriteOutAtANormalEndExitsWith101)
{
    // The first 256 bytes of the dialogue fit under the limit; the rest,
    // written out at the end, does not, and neither does the report that
    // follows that failure.
    RunOptions options = emptyInputRun();
    options.standardOutputPath = dir.file("console.txt");
    options.fileSizeLimit = 300;
    RunResult result = runProgram(options);
    EXPECT_EQ(result.signal, 0);
    EXPECT_EQ(result.exitCode, 101);
    std::string console = readFile(dir.file("console.txt"));
    EXPECT_EQ(console, (dialogueOverPipes("in.txt", "out.txt") + endLine).substr(0, 300));
    EXPECT_EQ(console.find("Runtime error"), std::string::npos);
}

TEST(DialogueInput, StandardInputClosedStopsWithInvalidHandle)
{
    TempDir dir;
    RunOptions options;
    options.workingDirectory = dir.path();
    options.closeStandardInput = true;
    RunResult result = runProgram(options);
    EXPECT_EQ(result.exitCode, 6);
    StopReport report;
    ASSERT_TRUE(parseStopReport(result.standardOutput, report)) << result.standardOutput;
    EXPECT_EQ(report.number, 6u);
    EXPECT_EQ(report.callerCount, 1);
    std::string firstPrompt = "Please enter the input file name (Ex. file.txt): ";
    std::string banner = dialogueOverPipes("", "");
    EXPECT_EQ(report.textBefore, banner.substr(0, banner.find(firstPrompt) + firstPrompt.size()));
}

}  // namespace

}  // namespace TEST_FILE
