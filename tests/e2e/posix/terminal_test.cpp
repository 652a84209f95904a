// The dialogue on a terminal: every prompt shows before the program waits,
// every line shows at its line end, a report starts at the cursor, and the
// keys typed at the prompts do what the documentation says.
// POSIX only: it runs the program on a pseudo-terminal.

#include <csignal>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

#include "support/example_data.h"
#include "support/program_run.h"
#include "support/temp_dir.h"
#include "support/terminal_run.h"

namespace TEST_FILE {

namespace {

const std::string inputPrompt = "Please enter the input file name (Ex. file.txt): ";
const std::string outputPrompt = "Please enter the output file name (Ex. file.txt): ";

const std::string banner =
    "\r\nSTARTING PROGRAM\r\n\r\n"
    "This program reads a given file of Student Records and sorts and prints them to\r\n"
    "the screen and an output file.  A Student Record includes Last name, age, and GPA.\r\n";

// What the terminal shows up to the empty line after the names: the typed
// names are the terminal's own echo.
std::string dialogueOnTerminal(const std::string& in, const std::string& out)
{
    return banner + inputPrompt + in + "\n" + outputPrompt + out + "\n" + "The input file is: " + in +
           "\r\nThe output file is: " + out + "\r\n\r\n";
}

TerminalResult typeNames(const TempDir& dir, const std::string& in, const std::string& out)
{
    return runOnTerminal(dir.path(), {{inputPrompt, in + "\n"}, {outputPrompt, out + "\n"}});
}

TEST(Terminal, TheExampleRunsWithEachPromptShownBeforeTheProgramWaits)
{
    TempDir dir;
    writeFile(dir.file("in.txt"), exampleInput);
    TerminalResult result = typeNames(dir, "in.txt", "out.txt");
    ASSERT_FALSE(result.timedOut) << "a prompt never showed:\n" << result.screen;
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.screen,
              dialogueOnTerminal("in.txt", "out.txt") + exampleRecordLoopConsole("in.txt") + "END OF PROGRAM\r\n");
    EXPECT_EQ(readFile(dir.file("out.txt")), exampleOutputFile);
}

TEST(Terminal, AReportStartsAtTheCursor)
{
    TempDir dir;
    TerminalResult result = typeNames(dir, "missing.txt", "out.txt");
    ASSERT_FALSE(result.timedOut) << result.screen;
    EXPECT_EQ(result.exitCode, 2);
    StopReport report;
    ASSERT_TRUE(parseStopReport(result.screen, report)) << result.screen;
    EXPECT_EQ(report.textBefore, dialogueOnTerminal("missing.txt", "out.txt"));
    EXPECT_EQ(report.number, 2u);
    EXPECT_EQ(report.callerCount, 1);
}

TEST(Terminal, AStopInTheRecordLoopFollowsEverythingWrittenBefore)
{
    TempDir dir;
    writeFile(dir.file("in.txt"), "smith\n20 3.5\nJones\nabc 3.25\n");
    TerminalResult result = typeNames(dir, "in.txt", "out.txt");
    ASSERT_FALSE(result.timedOut) << result.screen;
    EXPECT_EQ(result.exitCode, 106);
    StopReport report;
    ASSERT_TRUE(parseStopReport(result.screen, report)) << result.screen;
    EXPECT_EQ(report.number, 106u);
    EXPECT_EQ(report.callerCount, 1);
    EXPECT_EQ(report.textBefore, dialogueOnTerminal("in.txt", "out.txt") +
                                     "Reading in from in.txt: Smith 20 3.50\r\n\r\n" + exampleBlock1);
    EXPECT_EQ(readFile(dir.file("out.txt")), exampleBlock1) << "the block written before the stop is kept";
}

TEST(Terminal, AnEmptyOutputNameShowsEachListingTwice)
{
    TempDir dir;
    writeFile(dir.file("in.txt"), exampleInput);
    TerminalResult result = typeNames(dir, "in.txt", "");
    ASSERT_FALSE(result.timedOut) << result.screen;
    EXPECT_EQ(result.exitCode, 0);
    std::string expected = dialogueOnTerminal("in.txt", "") + "Reading in from in.txt: Smith 20 3.50\r\n\r\n" +
                           exampleBlock1 + exampleBlock1 + "Reading in from in.txt: Jones 19 3.25\r\n\r\n" +
                           exampleBlock2 + exampleBlock2 + "Reading in from in.txt: Adams 22 2.80\r\n\r\n" +
                           exampleBlock3 + exampleBlock3 + "END OF PROGRAM\r\n";
    EXPECT_EQ(result.screen, expected);
}

// Standard input left non-blocking by the parent: a read that finds nothing
// typed yet waits for the typing, as on a blocking terminal.
TEST(Terminal, ANonBlockingTerminalIsWaitedFor)
{
    TempDir dir;
    writeFile(dir.file("in.txt"), exampleInput);
    TerminalResult result = runOnTerminal(dir.path(), {{inputPrompt, "in.txt\n"}, {outputPrompt, "out.txt\n"}}, true);
    ASSERT_FALSE(result.timedOut) << result.screen;
    EXPECT_EQ(result.exitCode, 0) << result.screen;
    EXPECT_EQ(result.screen,
              dialogueOnTerminal("in.txt", "out.txt") + exampleRecordLoopConsole("in.txt") + "END OF PROGRAM\r\n");
    EXPECT_EQ(readFile(dir.file("out.txt")), exampleOutputFile);
}

// With an empty input name the records come from the terminal, typed after
// the dialogue; Ctrl-D at the start of a line ends the data.
TEST(Terminal, AnEmptyInputNameReadsTheRecordsFromStandardInput)
{
    TempDir dir;
    TerminalResult result = runOnTerminal(dir.path(), {{inputPrompt, "\n"},
                                                       {outputPrompt, "out.txt\n"},
                                                       {"The output file is: out.txt\r\n\r\n", "smith\n"},
                                                       {"smith\n", "20 3.5\n"},
                                                       {exampleBlock1, "\x04"}});
    ASSERT_FALSE(result.timedOut) << result.screen;
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.screen, dialogueOnTerminal("", "out.txt") + "smith\n20 3.5\n" +
                                 "Reading in from : Smith 20 3.50\r\n\r\n" + exampleBlock1 + "END OF PROGRAM\r\n");
    EXPECT_EQ(readFile(dir.file("out.txt")), exampleBlock1);
}

// A processor signal that another process sends is no processor exception:
// the program ends by it, with no report.
TEST(Terminal, ASignalSentByAnotherProcessEndsTheProgramByThatSignal)
{
    for (int signalNumber : {SIGSEGV, SIGFPE, SIGBUS, SIGILL}) {
        TempDir dir;
        TerminalStep sendSignal{inputPrompt, "", signalNumber};
        TerminalResult result = runOnTerminal(dir.path(), {sendSignal});
        ASSERT_FALSE(result.timedOut) << result.screen;
        EXPECT_EQ(result.signal, signalNumber);
        EXPECT_EQ(result.screen.find("Runtime error"), std::string::npos) << result.screen;
    }
}

}  // namespace

namespace {

// The keys at the prompts, as the terminal's line editing and the dialogue's
// reads make them work.
struct KeysCase {
    const char* what;
    std::string typedAtInput;
    std::string typedAtOutput;
    std::string inputName;  // as the program echoes it
    std::string outputName;
    int exitCode;
};

std::ostream& operator<<(std::ostream& out, const KeysCase& c) { return out << c.what; }

class TerminalKeys : public testing::TestWithParam<KeysCase> {};

TEST_P(TerminalKeys, GiveTheNamesTheProgramEchoes)
{
    const KeysCase& c = GetParam();
    TempDir dir;
    writeFile(dir.file("in.txt"), exampleInput);
    TerminalResult result = runOnTerminal(dir.path(), {{inputPrompt, c.typedAtInput}, {outputPrompt, c.typedAtOutput}});
    ASSERT_FALSE(result.timedOut) << "the dialogue stopped waiting:\n" << result.screen;
    EXPECT_EQ(result.exitCode, c.exitCode) << result.screen;
    EXPECT_NE(result.screen.find("The input file is: " + c.inputName + "\r\nThe output file is: " + c.outputName +
                                 "\r\n\r\n"),
              std::string::npos)
        << result.screen;
}

// Ctrl-D at a prompt ends the name there; each of the three reads of a name
// (the text, the end of its line, the skip to the next line) waits for one.
const KeysCase keysCases[] = {
    {"Ctrl-D three times after a name", "in.txt\x04\x04\x04", "out.txt\n", "in.txt", "out.txt", 0},
    {"Ctrl-D three times at an empty prompt", "in.txt\n", "\x04\x04\x04", "in.txt", "", 0},
    {"Backspace takes back a byte", "inx\x7f.txt\n", "out.txt\n", "in.txt", "out.txt", 0},
    {"an arrow key becomes part of the name", "in\x1b[D.txt\n", "out.txt\n", "in\x1b[D.txt", "out.txt", 2},
};

INSTANTIATE_TEST_SUITE_P(Table, TerminalKeys, testing::ValuesIn(keysCases));

// Ctrl-C ends the process at once by its signal, with no report, and the
// listings still in the output file's buffer never reach the file.
TEST(Terminal, CtrlCEndsAtOnceAndTheListingsNotYetHandedOverAreLost)
{
    TempDir dir;
    const std::string listing = "Current contents of array: \r\nSmith 20 3.50\r\n\r\n";
    TerminalResult result = runOnTerminal(dir.path(), {{inputPrompt, "\n"},
                                                       {outputPrompt, "out.txt\n"},
                                                       {"The output file is: out.txt\r\n\r\n", "smith\n20 3.5\n"},
                                                       {listing, "\x03"}});
    ASSERT_FALSE(result.timedOut) << result.screen;
    EXPECT_EQ(result.signal, SIGINT) << result.screen;
    EXPECT_EQ(result.screen.find("Runtime error"), std::string::npos) << result.screen;
    ASSERT_TRUE(fileExists(dir.file("out.txt")));
    EXPECT_EQ(readFile(dir.file("out.txt")), "") << "the listing shown on the console was in the file";
}

}  // namespace

}  // namespace TEST_FILE
