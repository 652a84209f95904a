// The dialogue run as a user runs it, over pipes: the exact bytes of standard
// output and of the output file, and the exit code.

#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "support/program_run.h"
#include "support/symbols.h"
#include "support/temp_dir.h"

namespace {

// Checks the naming of the input and output files, the stops when either cannot be opened, and
// what happens when standard output or standard input itself fails. Tests prepare files in a
// temporary folder, run the program there with the typed names as its whole standard input, and
// compare what it leaves behind. A normal run is expected to print the dialogue for those names
// followed by this line. A run stopped at an open goes to expectDriverStop instead, which wants
// the same dialogue without this line and then the report.
const std::string endLine = "END OF PROGRAM\r\n";

class Dialogue : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for every test, so files left by one test cannot
    // reach another.
    TempDir dir;

    // The typed text is the whole of standard input, line ends included. The folder becomes the
    // working directory, so relative names typed here and paths from dir.file() mean the same
    // files.
    RunResult run(const std::string& typed)
    {
        RunOptions options;
        options.workingDirectory = dir.path();
        options.standardInput = typed;
        return runProgram(options);
    }
};

TEST_F(Dialogue, AnEmptyInputFileGivesTheBannerAndTheClosingLine)
{
    writeFile(dir.file("in.txt"), "");
    RunResult result = run("in.txt\nout.txt\n");
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.standardOutput, dialogueOverPipes("in.txt", "out.txt") + endLine);
    ASSERT_TRUE(fileExists(dir.file("out.txt")));
    EXPECT_EQ(readFile(dir.file("out.txt")), "");
}

TEST_F(Dialogue, DataThatEndsAtOnceIsLikeAnEmptyFile)
{
    // The byte 0x1A stands before the first record, so the record after it must not produce a
    // listing.
    writeFile(dir.file("in.txt"), "\x1a" "smith\n20 3.5\n");
    RunResult result = run("in.txt\nout.txt\n");
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.standardOutput, dialogueOverPipes("in.txt", "out.txt") + endLine);
}

TEST_F(Dialogue, AnExistingOutputFileIsEmptied)
{
    writeFile(dir.file("in.txt"), "");
    // An empty input writes no listing, so the old text can only vanish if the open itself empties
    // the file.
    writeFile(dir.file("out.txt"), "old listing");
    RunResult result = run("in.txt\nout.txt\n");
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(readFile(dir.file("out.txt")), "");
}

TEST_F(Dialogue, NamesAreUsedExactlyAsTypedWithTheirBlanks)
{
    writeFile(dir.file(" in.txt "), "");
    // The blanks around in.txt belong to the name, but the carriage return before the line feed
    // does not.
    RunResult result = run(" in.txt \r\nout file.txt\r\n");
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.standardOutput, dialogueOverPipes(" in.txt ", "out file.txt") + endLine);
    EXPECT_TRUE(fileExists(dir.file("out file.txt")));
}

TEST_F(Dialogue, ANameLineLongerThan255BytesGivesItsFirst255Bytes)
{
    std::string name(255, 'n');
    writeFile(dir.file(name), "");
    // The line is 255 + 45 = 300 bytes long. The 45 surplus bytes must be dropped, not taken as
    // the start of the output name, which is still out.txt.
    RunResult result = run(name + std::string(45, 'z') + "\nout.txt\n");
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.standardOutput, dialogueOverPipes(name, "out.txt") + endLine);
}

TEST_F(Dialogue, BackslashSeparatesFolders)
{
    mkdir(dir.file("data").c_str(), 0755);
    writeFile(dir.file("data/in.txt"), "");
    // The files are made and looked up with a slash, so success shows that both typed names had
    // their backslash converted.
    RunResult result = run("data\\in.txt\ndata\\out.txt\n");
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_TRUE(fileExists(dir.file("data/out.txt")));
}

TEST_F(Dialogue, StandardInputAtItsEndGivesEmptyNames)
{
    // The empty input name reads the rest of standard input (nothing), and
    // the empty output name writes to standard output.
    RunResult result = run("");
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.standardOutput, dialogueOverPipes("", "") + endLine);
}

TEST_F(Dialogue, AnEmptyInputNameReadsTheRecordsFromStandardInput)
{
    RunResult result = run("\nout.txt\nsmith\n20 3.5\n");
    EXPECT_EQ(result.exitCode, 0);
    // standardInput took the records into its buffer with the names, so the
    // new stream on the same handle finds no data.
    EXPECT_EQ(result.standardOutput, dialogueOverPipes("", "out.txt") + endLine);
}

// A stop in the driver: the report follows what the console had, and names
// the check's return point and the driver's return point into the start-up.
void expectDriverStop(const RunResult& result, unsigned number, const std::string& before)
{
    // An exit status keeps only eight bits, so the full number is compared separately, from the
    // report.
    EXPECT_EQ(result.exitCode, static_cast<int>(number % 256));
    StopReport report;
    // A failed ASSERT leaves only this helper; the checks that follow the call in the test still
    // run.
    ASSERT_TRUE(parseStopReport(result.standardOutput, report)) << result.standardOutput;
    EXPECT_EQ(report.number, number);
    EXPECT_EQ(report.textBefore, before);
    EXPECT_EQ(report.repeatedAddress, report.errorAddress);
    // Must hold before callerAddresses[0] is read below.
    ASSERT_EQ(report.callerCount, 1);
    // The mangled name of runProgram() without parameters, the program's own driver, not the
    // runProgram(options) that these tests call.
    SymbolRange driver = programSymbol("_Z10runProgramv");
    SymbolRange startUp = programSymbol("enterWithNullFrame");
    ASSERT_GT(driver.size, 0u);
    ASSERT_GT(startUp.size, 0u);
    EXPECT_TRUE(driver.contains(hexValue(report.errorAddress))) << report.errorAddress;
    EXPECT_TRUE(startUp.contains(hexValue(report.callerAddresses[0]))) << report.callerAddresses[0];
}

TEST_F(Dialogue, AMissingInputFileStopsWith2AndTheOutputFileIsNotCreated)
{
    RunResult result = run("missing.txt\nout.txt\n");
    expectDriverStop(result, 2, dialogueOverPipes("missing.txt", "out.txt"));
    EXPECT_FALSE(fileExists(dir.file("out.txt")));
}

TEST_F(Dialogue, AMissingInputFileLeavesAnExistingOutputFileAlone)
{
    // The input is opened first, so its failure must come before anything empties the output file.
    writeFile(dir.file("out.txt"), "keep me");
    RunResult result = run("missing.txt\nout.txt\n");
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(readFile(dir.file("out.txt")), "keep me");
}

TEST_F(Dialogue, AMissingFolderStopsWith3)
{
    // POSIX reports ENOENT for a missing file and a missing folder alike, yet the stops must
    // differ: 2 for missing.txt, 3 here.
    RunResult result = run("nofolder/in.txt\nout.txt\n");
    expectDriverStop(result, 3, dialogueOverPipes("nofolder/in.txt", "out.txt"));
}

TEST_F(Dialogue, AnInputFileThatIsAFolderStopsWith5)
{
    mkdir(dir.file("folder").c_str(), 0755);
    RunResult result = run("folder\nout.txt\n");
    expectDriverStop(result, 5, dialogueOverPipes("folder", "out.txt"));
}

TEST_F(Dialogue, AnOutputPathInAMissingFolderStopsWith3)
{
    // The input must open, or the stop would come from it and not from the output path.
    writeFile(dir.file("in.txt"), "");
    RunResult result = run("in.txt\nnofolder/out.txt\n");
    expectDriverStop(result, 3, dialogueOverPipes("in.txt", "nofolder/out.txt"));
}

TEST_F(Dialogue, AnOutputPathThatIsAFolderStopsWith5)
{
    writeFile(dir.file("in.txt"), "");
    mkdir(dir.file("folder").c_str(), 0755);
    RunResult result = run("in.txt\nfolder\n");
    expectDriverStop(result, 5, dialogueOverPipes("in.txt", "folder"));
}

TEST_F(Dialogue, AnErrorNumberAbove255IsReportedInFullAndExitsWithItsLowBits)
{
    symlink("loop.txt", dir.file("loop.txt").c_str());  // a link to itself cannot be resolved
    RunResult result = run("loop.txt\nout.txt\n");
    // 1921 = 7 * 256 + 129, so the exit code is 129 while the report carries 1921.
    expectDriverStop(result, 1921, dialogueOverPipes("loop.txt", "out.txt"));
}

// The parameter is the output name, each time another way to reach in.txt.
class SameFileForBoth : public Dialogue, public ::testing::WithParamInterface<const char*> {};

TEST_P(SameFileForBoth, StopsWith5AndLeavesTheInputUnchanged)
{
    const std::string contents = "smith\n20 3.5\nJones\n19 3.25\n";
    writeFile(dir.file("in.txt"), contents);
    // The system walks through sub to resolve sub/../in.txt, so the folder has to exist.
    mkdir(dir.file("sub").c_str(), 0755);
    symlink("in.txt", dir.file("link.txt").c_str());
    // A hard link is a second name with no path leading back to the first, so comparing names,
    // even resolved ones, cannot detect it; the identity of the file can.
    link(dir.file("in.txt").c_str(), dir.file("hard.txt").c_str());
    std::string outputName = GetParam();
    RunResult result = run("in.txt\n" + outputName + "\n");
    expectDriverStop(result, 5, dialogueOverPipes("in.txt", outputName));
    // Emptying the output before noticing that it is the input would destroy the records.
    EXPECT_EQ(readFile(dir.file("in.txt")), contents);
}

INSTANTIATE_TEST_SUITE_P(Names, SameFileForBoth,
                         ::testing::Values("in.txt", "./in.txt", "sub/../in.txt", ".\\in.txt", "link.txt", "hard.txt"));

// An empty input file and the names typed for it; each test says how standard
// output fails.
class DialogueOutput : public ::testing::Test {
protected:
    TempDir dir;

    // Call it once per test, then change only how standard output behaves in the returned options.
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
    // Linux fails every write to this device with ENOSPC.
    options.standardOutputPath = "/dev/full";
    RunResult result = runProgram(options);
    EXPECT_EQ(result.exitCode, 101);
    EXPECT_EQ(result.signal, 0);
}

TEST_F(DialogueOutput, AReaderThatGoesAwayGives101AndNoDeathBySignal)
{
    RunOptions options = emptyInputRun();
    options.closeReaderAfter = true;
    options.readerBytes = 0;
    RunResult result = runProgram(options);
    // Writing to a pipe without a reader raises SIGPIPE, which kills a process by default; the run
    // must end by its own exit code.
    EXPECT_EQ(result.signal, 0);
    EXPECT_EQ(result.exitCode, 101);
}

TEST_F(DialogueOutput, AFailedLastWriteOutAtANormalEndExitsWith101)
{
    // The first 256 bytes of the dialogue fit under the limit; the rest,
    // written out at the end, does not.
    RunOptions options = emptyInputRun();
    options.standardOutputPath = dir.file("console.txt");
    options.fileSizeLimit = 300;
    RunResult result = runProgram(options);
    EXPECT_EQ(result.signal, 0);
    EXPECT_EQ(result.exitCode, 101);
    std::string console = readFile(dir.file("console.txt"));
    // Of the final write-out, 300 - 256 = 44 bytes still fit, so the file holds exactly the
    // beginning of the dialogue.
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
    // The stop comes at the first read, so the expected text is the banner cut just behind the
    // first prompt: where the prompt starts plus its length. The empty names do not matter, as
    // they would be echoed only later.
    EXPECT_EQ(report.textBefore, banner.substr(0, banner.find(firstPrompt) + firstPrompt.size()));
}

}  // namespace
