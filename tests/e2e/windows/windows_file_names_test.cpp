// The program on Windows as a user runs it there: file names with
// backslashes, case variants and folders on the way, typed with CR LF, a
// standard output without reader, a standard input whose writer has gone, the
// command line and its usage. What both builds do
// alike is tested by the other whole-program tests, on both.
// Windows only: the names follow the rules of Windows (case folded, `..` resolved by text).

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "support/console_text.h"
#include "support/example_data.h"
#include "support/program_run.h"
#include "support/temp_dir.h"

namespace TEST_FILE {

namespace {

// A run in the folder, on the example's input file as in.txt, with the names
// typed.
RunOptions exampleRunIn(const TempDir& work, const std::string& names)
{
    writeFile(work.file("in.txt"), exampleInput);
    RunOptions options;
    options.workingDirectory = work.path();
    options.standardInput = names;
    return options;
}

// The report stands at the end of the console text, its second line repeats
// the error address, and the exit code is the number.
StopReport expectStop(const RunResult& result, unsigned number)
{
    StopReport report;
    EXPECT_EQ(result.exitCode, static_cast<int>(number));
    EXPECT_TRUE(parseStopReport(result.standardOutput, report)) << result.standardOutput;
    EXPECT_EQ(report.number, number);
    EXPECT_EQ(report.repeatedAddress, report.errorAddress);
    // A fixed image base below 4 GiB: every code address of the program lies
    // in its image, from 0x00401000 on.
    EXPECT_GE(report.errorAddress, "00401000");
    EXPECT_LT(report.errorAddress, "01000000");
    return report;
}

// Names typed with CR LF, as a Windows console or a file of names gives them.
TEST(WindowsExample, NamesEndingInCarriageReturnAndLineFeedGiveTheSameRun)
{
    TempDir work;
    RunResult result = runProgram(exampleRunIn(work, "in.txt\r\nout.txt\r\n"));
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.standardOutput,
              dialogueOverPipes("in.txt", "out.txt") + exampleRecordLoopConsole("in.txt") + "END OF PROGRAM\r\n");
    EXPECT_EQ(readFile(work.file("out.txt")), exampleOutputFile);
}

// Standard input is a pipe whose writer has gone before anything came: the
// names read empty, and the records, read from standard input as well, end at
// once. A gone writer is the end of the data, never an error.
TEST(WindowsExample, AStandardInputWhoseWriterHasGoneIsTheEndOfTheData)
{
    TempDir work;
    RunResult result = runProgram(exampleRunIn(work, ""));
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.standardOutput, dialogueOverPipes("", "") + "END OF PROGRAM\r\n");
}

struct OpenFailure {
    const char* what;
    const char* inputName;
    const char* outputName;
    unsigned number;
};

std::ostream& operator<<(std::ostream& out, const OpenFailure& c) { return out << c.what; }

class WindowsOpenFailure : public testing::TestWithParam<OpenFailure> {};

// The check after the failing open stops the program in the driver: one
// caller line. The input file is never changed, and a failed input open
// leaves no output file behind.
TEST_P(WindowsOpenFailure, StopsWithTheNumberOfTheFailedOpen)
{
    const OpenFailure& c = GetParam();
    TempDir work;
    std::filesystem::create_directory(work.file("sub"));
    RunResult result = runProgram(exampleRunIn(work, std::string(c.inputName) + "\n" + c.outputName + "\n"));
    StopReport report = expectStop(result, c.number);
    EXPECT_EQ(report.callerCount, 1);
    EXPECT_EQ(report.textBefore, dialogueOverPipes(c.inputName, c.outputName));
    EXPECT_EQ(readFile(work.file("in.txt")), exampleInput);
    EXPECT_FALSE(fileExists(work.file("out.txt")));
}

INSTANTIATE_TEST_SUITE_P(Names, WindowsOpenFailure,
                         testing::Values(OpenFailure{"missingFile", "absent.txt", "out.txt", 2},
                                         OpenFailure{"missingFolder", "nodir\\in.txt", "out.txt", 3},
                                         OpenFailure{"folderAsInput", "sub", "out.txt", 5},
                                         OpenFailure{"folderAsOutput", "in.txt", "sub", 5},
                                         OpenFailure{"sameName", "in.txt", "in.txt", 5},
                                         OpenFailure{"dotSlash", "in.txt", "./in.txt", 5},
                                         OpenFailure{"dotBackslash", "in.txt", ".\\in.txt", 5},
                                         OpenFailure{"throughAFolderAndBack", "in.txt", "sub\\..\\in.txt", 5},
                                         OpenFailure{"throughAFolderAndBackWithSlashes", "in.txt", "sub/../in.txt", 5},
                                         OpenFailure{"throughAMissingFolderAndBack", "in.txt", "nodir\\..\\in.txt", 5},
                                         OpenFailure{"doubledBackslash", "sub\\..\\in.txt", "sub\\\\..\\in.txt", 5},
                                         OpenFailure{"upperCase", "in.txt", "IN.TXT", 5},
                                         OpenFailure{"mixedCase", "In.Txt", "in.TXT", 5}));

// Standard output is a pipe whose reader has gone: the first write-out fails
// with 101, and the report, written to the same pipe, is lost with it.
TEST(WindowsOutputStop, AStandardOutputWithoutReaderStopsWith101)
{
    TempDir work;
    RunOptions options = exampleRunIn(work, "in.txt\nout.txt\n");
    options.noReader = true;
    EXPECT_EQ(runProgram(options).exitCode, 101);
}

struct CommandLineCase {
    std::vector<std::string> arguments;
    const char* answerStart;  // empty: no answer, the dialogue runs
};

std::ostream& operator<<(std::ostream& out, const CommandLineCase& c) { return out << c.arguments.front(); }

class WindowsCommandLine : public testing::TestWithParam<CommandLineCase> {};

// --help, /? and --version answer and end without the dialogue and without
// opening anything; any other argument leaves the run as it is without one.
TEST_P(WindowsCommandLine, AnswersOrRunsTheDialogue)
{
    TempDir work;
    RunOptions options = exampleRunIn(work, "in.txt\nout.txt\n");
    options.arguments = GetParam().arguments;
    RunResult result = runProgram(options);
    EXPECT_EQ(result.exitCode, 0);
    std::string answer = GetParam().answerStart;
    if (answer.empty()) {
        EXPECT_EQ(result.standardOutput,
                  dialogueOverPipes("in.txt", "out.txt") + exampleRecordLoopConsole("in.txt") + "END OF PROGRAM\r\n");
        EXPECT_EQ(readFile(work.file("out.txt")), exampleOutputFile);
    } else {
        EXPECT_EQ(result.standardOutput.rfind(answer, 0), 0u) << result.standardOutput;
        EXPECT_FALSE(fileExists(work.file("out.txt")));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, WindowsCommandLine,
    testing::Values(CommandLineCase{{"--version"}, "student-records " STUDENT_RECORDS_VERSION "\r\n"},
                    CommandLineCase{{"--help"}, "Usage: student-records\r\n"},
                    CommandLineCase{{"/?"}, "Usage: student-records\r\n"},
                    CommandLineCase{{"in.txt", "/?"}, "Usage: student-records\r\n"},
                    CommandLineCase{{"other", "words"}, ""}, CommandLineCase{{"/?x"}, ""}, CommandLineCase{{"-?"}, ""},
                    CommandLineCase{{"/h"}, ""}, CommandLineCase{{"/HELP"}, ""}));

// The usage as a run with the one argument prints it.
std::string usageFor(const char* argument)
{
    TempDir work;
    RunOptions options;
    options.workingDirectory = work.path();
    options.arguments = {argument};
    return runProgram(options).standardOutput;
}

// The usage points a Windows user to what the release archive holds, the
// table of run-time errors, the user guide and the map file, and to nothing
// that is not there: no manual page, no shell script.
TEST(WindowsUsage, NamesTheErrorTableTheUserGuideAndTheMapFileOnly)
{
    std::string usage = usageFor("/?");
    EXPECT_EQ(usage, usageFor("--help"));
    for (const char* text : {"doc\\run-time-errors.md", "doc\\user-guide.md", "student-records.map",
                             "Please enter the input file name (Ex. file.txt):"})
        EXPECT_NE(usage.find(text), std::string::npos) << "missing: " << text << "\n" << usage;
    for (const char* text : {"man ", "manual page", "student-records-addresses"})
        EXPECT_EQ(usage.find(text), std::string::npos) << "names " << text << "\n" << usage;
    ASSERT_GE(usage.size(), 2u);
    for (size_t i = usage.find('\n'); i != std::string::npos; i = usage.find('\n', i + 1))
        EXPECT_EQ(usage[i - 1], '\r') << "a line of the usage does not end in CR LF at byte " << i;
}

}  // namespace

}  // namespace TEST_FILE
