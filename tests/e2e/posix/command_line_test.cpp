// The command line: --help (or /?) and --version answer and end without a dialogue
// and without opening anything; every other argument leaves the dialogue
// exactly as it is without arguments.
// POSIX only: it writes to /dev/full and reads the manual page.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/example_data.h"
#include "support/input_file_test.h"

namespace TEST_FILE {

namespace {

const std::string versionAnswer = "student-records " STUDENT_RECORDS_VERSION "\r\n";

std::string joined(const std::vector<std::string>& arguments)
{
    std::string text;
    for (const std::string& argument : arguments) text += "[" + argument + "]";
    return text;
}

class CommandLine : public InputFileTest {
protected:
    // The example's input file is there and names are waiting on standard
    // input: a program that started its dialogue would read and write them.
    RunResult runWithArguments(const std::vector<std::string>& arguments)
    {
        writeFile(dir.file("in.txt"), exampleInput);
        RunOptions options;
        options.workingDirectory = dir.path();
        options.standardInput = "in.txt\nout.txt\n";
        options.arguments = arguments;
        return runProgram(options);
    }
};

struct Answered {
    std::vector<std::string> arguments;
    bool help;  // else the version
};

std::ostream& operator<<(std::ostream& out, const Answered& c) { return out << joined(c.arguments); }

class AnsweredArguments : public CommandLine, public testing::WithParamInterface<Answered> {};

TEST_P(AnsweredArguments, AnswerAndEndWithoutDialogueOrFiles)
{
    RunResult result = runWithArguments(GetParam().arguments);
    EXPECT_EQ(result.signal, 0);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.standardOutput.find("STARTING PROGRAM"), std::string::npos) << result.standardOutput;
    EXPECT_FALSE(fileExists(dir.file("out.txt"))) << "the output file was created";
    EXPECT_EQ(readFile(dir.file("in.txt")), exampleInput);
    if (GetParam().help) {
        EXPECT_EQ(result.standardOutput.rfind("Usage: student-records\r\n", 0), 0u) << result.standardOutput;
    } else {
        EXPECT_EQ(result.standardOutput, versionAnswer);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, AnsweredArguments,
                         testing::Values(Answered{{"--help"}, true}, Answered{{"/?"}, true},
                                         Answered{{"--version"}, false}, Answered{{"in.txt", "/?"}, true},
                                         Answered{{"in.txt", "--help"}, true}, Answered{{"--version", "--help"}, false},
                                         Answered{{"--help", "--version"}, true}));

// What a new user looks for in the usage: the two prompts as the program
// shows them, and where the manual page and the table of error numbers are.
TEST_F(CommandLine, TheUsageNamesThePromptsTheManualPageAndTheErrorTable)
{
    std::string usage = runWithArguments({"--help"}).standardOutput;
    const char* wanted[] = {
        "Please enter the input file name (Ex. file.txt):",
        "Please enter the output file name (Ex. file.txt):",
        "man student-records",
        "EXIT STATUS",
        "doc/run-time-errors.md",
        "share/doc/student-records/",
        "/usr/share/doc/student-records/",
        "student-records-addresses",
    };
    for (const char* text : wanted) EXPECT_NE(usage.find(text), std::string::npos) << "missing: " << text;
    EXPECT_EQ(runWithArguments({"/?"}).standardOutput, usage);
    ASSERT_GE(usage.size(), 2u);
    EXPECT_EQ(usage.substr(usage.size() - 2), "\r\n");
    for (size_t i = usage.find('\n'); i != std::string::npos; i = usage.find('\n', i + 1))
        EXPECT_EQ(usage[i - 1], '\r') << "a line of the usage does not end in CR LF at byte " << i;
}

// A failure to write the answer is no success.
TEST_F(CommandLine, AnAnswerThatCannotBeWrittenEndsWith101)
{
    for (const char* argument : {"--help", "/?", "--version"}) {
        writeFile(dir.file("in.txt"), exampleInput);
        RunOptions options;
        options.workingDirectory = dir.path();
        options.standardOutputPath = "/dev/full";
        options.arguments = {argument};
        RunResult result = runProgram(options);
        EXPECT_EQ(result.signal, 0) << argument;
        EXPECT_EQ(result.exitCode, 101) << argument;
    }
}

// The usage goes out in more than one write (the standard output stream's
// buffers of its text, then the system's closing paragraph): a failure of the
// second is no success either.
TEST_F(CommandLine, AUsageWhoseClosingCannotBeWrittenEndsWith101)
{
    std::string usage = runWithArguments({"--help"}).standardOutput;
    RunOptions options;
    options.programPath = FAULT_INJECTED_PROGRAM;
    options.workingDirectory = dir.path();
    options.arguments = {"--help"};
    options.environment = {"STUDENT_RECORDS_FAULT_CALL=write", "STUDENT_RECORDS_FAULT_NTH=2",
                           "STUDENT_RECORDS_FAULT_ERROR=EIO", "STUDENT_RECORDS_FAULT_LOG=" + dir.file("fault.log")};
    RunResult result = runProgram(options);
    EXPECT_EQ(result.exitCode, 101);
    EXPECT_EQ(readFile(dir.file("fault.log")).rfind("write standard output", 0), 0u);
    EXPECT_LT(result.standardOutput.size(), usage.size());
    EXPECT_EQ(usage.compare(0, result.standardOutput.size(), result.standardOutput), 0);
}

class IgnoredArguments : public CommandLine, public testing::WithParamInterface<std::vector<std::string>> {};

TEST_P(IgnoredArguments, LeaveTheDialogueUnchanged)
{
    RunResult result = runWithArguments(GetParam());
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.standardOutput,
              dialogueOverPipes("in.txt", "out.txt") + exampleRecordLoopConsole("in.txt") + "END OF PROGRAM\r\n");
    EXPECT_EQ(outputFile(), exampleOutputFile);
}

INSTANTIATE_TEST_SUITE_P(Table, IgnoredArguments,
                         testing::Values(std::vector<std::string>{"-h"}, std::vector<std::string>{"--HELP"},
                                         std::vector<std::string>{"--help=yes"}, std::vector<std::string>{"help"},
                                         std::vector<std::string>{"--versions"}, std::vector<std::string>{"-V"},
                                         std::vector<std::string>{"--"}, std::vector<std::string>{""},
                                         std::vector<std::string>{"/?x"}, std::vector<std::string>{"-?"},
                                         std::vector<std::string>{"/h"}, std::vector<std::string>{"/"},
                                         std::vector<std::string>{"other.txt", "out2.txt"}));

// One version number, set in the build: --version shows it (above), and the
// manual page's header line carries it.
TEST(ManualPageVersion, IsTheVersionOfTheBuild)
{
    std::string page = "\n" + readFile(STUDENT_RECORDS_MANUAL_PAGE);
    size_t start = page.find("\n.TH ");
    ASSERT_NE(start, std::string::npos) << "no header line in the manual page";
    std::string header = page.substr(start + 1, page.find('\n', start + 1) - start - 1);
    EXPECT_NE(header.find("\"student-records " STUDENT_RECORDS_VERSION "\""), std::string::npos) << header;
}

}  // namespace

}  // namespace TEST_FILE
