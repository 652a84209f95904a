// The dialogue on a terminal: every prompt shows before the program waits,
// every line shows at its line end, and a report starts at the cursor.

#include <csignal>
#include <gtest/gtest.h>
#include <string>

#include "support/example_data.h"
#include "support/program_run.h"
#include "support/temp_dir.h"
#include "support/terminal_run.h"

namespace {

const std::string inputPrompt = "Please enter the input file name (Ex. file.txt): ";
const std::string outputPrompt = "Please enter the output file name (Ex. file.txt): ";

const std::string banner = "\r\nSTARTING PROGRAM\r\n\r\n"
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
    EXPECT_EQ(result.screen, dialogueOnTerminal("in.txt", "out.txt") + exampleRecordLoopConsole("in.txt") +
                                 "END OF PROGRAM\r\n");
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
    std::string expected = dialogueOnTerminal("in.txt", "") +
                           "Reading in from in.txt: Smith 20 3.50\r\n\r\n" + exampleBlock1 + exampleBlock1 +
                           "Reading in from in.txt: Jones 19 3.25\r\n\r\n" + exampleBlock2 + exampleBlock2 +
                           "Reading in from in.txt: Adams 22 2.80\r\n\r\n" + exampleBlock3 + exampleBlock3 +
                           "END OF PROGRAM\r\n";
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
    EXPECT_EQ(result.screen, dialogueOnTerminal("in.txt", "out.txt") + exampleRecordLoopConsole("in.txt") +
                                 "END OF PROGRAM\r\n");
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
