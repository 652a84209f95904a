// The Windows program as a user runs it, with its standard input and output
// on pipes: the example byte for byte, the stops of the streams and of the
// processor with their reports and exit codes, and the files they leave.

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "support/console_text.h"
#include "support/control_words_text.h"
#include "support/example_data.h"
#include "support/temp_dir.h"
#include "support/windows/program_path.h"
#include "support/windows/process_run.h"

namespace {

PipeRunResult runIn(const TempDir& work, const std::string& names)
{
    return runOnPipes({studentRecordsProgram(), work.path(), names, false, ""});
}

// The report stands at the end of the console text, its second line repeats
// the error address, and the exit code is the number.
StopReport expectStop(const PipeRunResult& result, unsigned number)
{
    StopReport report;
    EXPECT_EQ(result.exitCode, number);
    EXPECT_TRUE(parseStopReport(result.standardOutput, report)) << result.standardOutput;
    EXPECT_EQ(report.number, number);
    EXPECT_EQ(report.repeatedAddress, report.errorAddress);
    // A fixed image base below 4 GiB: every code address of the program lies
    // in its image, from 0x00401000 on.
    EXPECT_GE(report.errorAddress, "00401000");
    EXPECT_LT(report.errorAddress, "01000000");
    return report;
}

TEST(WindowsExample, GivesTheConsoleTextAndTheOutputFileKeptBesideIt)
{
    TempDir work;
    std::string examples = testProgramFolder() + "examples\\";
    writeFile(work.file("students.txt"), readFile(examples + "students.txt"));
    PipeRunResult result = runIn(work, "students.txt\nstudents.out\n");
    EXPECT_EQ(result.exitCode, 0u);
    EXPECT_EQ(result.standardOutput, readFile(examples + "students.console"));
    EXPECT_EQ(readFile(work.file("students.out")), readFile(examples + "students.out"));
}

// Names typed with CR LF, as a Windows console or a file of names gives them.
TEST(WindowsExample, NamesEndingInCarriageReturnAndLineFeedGiveTheSameRun)
{
    TempDir work;
    writeFile(work.file("in.txt"), exampleInput);
    PipeRunResult result = runIn(work, "in.txt\r\nout.txt\r\n");
    EXPECT_EQ(result.exitCode, 0u);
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
    PipeRunResult result = runIn(work, "");
    EXPECT_EQ(result.exitCode, 0u);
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
    writeFile(work.file("in.txt"), exampleInput);
    std::filesystem::create_directory(work.file("sub"));
    PipeRunResult result = runIn(work, std::string(c.inputName) + "\n" + c.outputName + "\n");
    StopReport report = expectStop(result, c.number);
    EXPECT_EQ(report.callerCount, 1);
    EXPECT_EQ(report.textBefore, dialogueOverPipes(c.inputName, c.outputName));
    EXPECT_EQ(readFile(work.file("in.txt")), exampleInput);
    EXPECT_FALSE(fileExists(work.file("out.txt")));
}

INSTANTIATE_TEST_SUITE_P(
    Names, WindowsOpenFailure,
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

struct RecordStop {
    const char* what;
    const char* fourthRecord;  // follows the example's three records
    unsigned number;
};

std::ostream& operator<<(std::ostream& out, const RecordStop& c) { return out << c.what; }

class WindowsRecordStop : public testing::TestWithParam<RecordStop> {};

// A stop at the fourth record, in the driver's frame: the report has the
// driver's one caller line, the console shows everything up to the third
// record's listing, and the output file keeps every block written before the
// stop. A GPA beyond the double range overflows at its store into the record.
TEST_P(WindowsRecordStop, StopsAfterTheEarlierRecordsAndKeepsEveryEarlierBlock)
{
    TempDir work;
    writeFile(work.file("in.txt"), exampleInput + GetParam().fourthRecord + "zed\r\n31 1.0\r\n");
    PipeRunResult result = runIn(work, "in.txt\nout.txt\n");
    StopReport report = expectStop(result, GetParam().number);
    EXPECT_EQ(report.callerCount, 1);
    EXPECT_EQ(report.textBefore, dialogueOverPipes("in.txt", "out.txt") + exampleRecordLoopConsole("in.txt"));
    EXPECT_EQ(readFile(work.file("out.txt")), exampleOutputFile);
}

INSTANTIATE_TEST_SUITE_P(Records, WindowsRecordStop,
                         testing::Values(RecordStop{"gpaBeyondTheDoubleRange", "Brown\r\n30 1e400\r\n", 205},
                                         RecordStop{"negativeGpaBeyondTheDoubleRange", "Brown\r\n30 -1e400\r\n", 205},
                                         RecordStop{"malformedAge", "Brown\r\nabc 2.0\r\n", 106},
                                         RecordStop{"malformedGpa", "Brown\r\n30 1.2.3\r\n", 106},
                                         RecordStop{"ageBeyondSixteenBits", "Brown\r\n70000 2.0\r\n", 201}));

// Standard output is a pipe whose reader has gone: the first write-out fails
// with 101, and the report, written to the same pipe, is lost with it.
TEST(WindowsOutputStop, AStandardOutputWithoutReaderStopsWith101)
{
    TempDir work;
    writeFile(work.file("in.txt"), exampleInput);
    PipeRunResult result = runOnPipes({studentRecordsProgram(), work.path(), "in.txt\nout.txt\n", true, ""});
    EXPECT_EQ(result.exitCode, 101u);
}

struct CommandLineCase {
    const char* arguments;
    const char* answerStart;  // empty: no answer, the dialogue runs
};

std::ostream& operator<<(std::ostream& out, const CommandLineCase& c) { return out << c.arguments; }

class WindowsCommandLine : public testing::TestWithParam<CommandLineCase> {};

// --help, /? and --version answer and end without the dialogue and without
// opening anything; any other argument leaves the run as it is without one.
TEST_P(WindowsCommandLine, AnswersOrRunsTheDialogue)
{
    TempDir work;
    writeFile(work.file("in.txt"), exampleInput);
    PipeRun run = {studentRecordsProgram(), work.path(), "in.txt\nout.txt\n", false, GetParam().arguments};
    PipeRunResult result = runOnPipes(run);
    EXPECT_EQ(result.exitCode, 0u);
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
    testing::Values(CommandLineCase{"--version", "student-records " STUDENT_RECORDS_VERSION "\r\n"},
                    CommandLineCase{"--help", "Usage: student-records\r\n"},
                    CommandLineCase{"/?", "Usage: student-records\r\n"},
                    CommandLineCase{"in.txt /?", "Usage: student-records\r\n"},
                    CommandLineCase{"other words", ""}, CommandLineCase{"/?x", ""}, CommandLineCase{"-?", ""},
                    CommandLineCase{"/h", ""}, CommandLineCase{"/HELP", ""}));

// The usage points a Windows user to what the release archive holds, the
// README and the map file, and to nothing that is not there: no manual page,
// no shell script.
TEST(WindowsUsage, NamesTheReadmeAndTheMapFileOnly)
{
    TempDir work;
    std::string usage = runOnPipes({studentRecordsProgram(), work.path(), "", false, "/?"}).standardOutput;
    EXPECT_EQ(usage, runOnPipes({studentRecordsProgram(), work.path(), "", false, "--help"}).standardOutput);
    for (const char* text : {"README.md", "student-records.map", "Please enter the input file name (Ex. file.txt):"})
        EXPECT_NE(usage.find(text), std::string::npos) << "missing: " << text << "\n" << usage;
    for (const char* text : {"man ", "manual page", "student-records-addresses"})
        EXPECT_EQ(usage.find(text), std::string::npos) << "names " << text << "\n" << usage;
    ASSERT_GE(usage.size(), 2u);
    for (size_t i = usage.find('\n'); i != std::string::npos; i = usage.find('\n', i + 1))
        EXPECT_EQ(usage[i - 1], '\r') << "a line of the usage does not end in CR LF at byte " << i;
}

// The fault programs: each ends in a processor exception after the normal
// start-up, with standard input and output on pipes.
PipeRunResult runFaultProgram(const char* name)
{
    return runOnPipes({testProgramFolder() + name, "", "", false, ""});
}

TEST(WindowsProcessorStop, ZeroDivisionInExtendedPrecisionStopsWith200)
{
    StopReport report = expectStop(runFaultProgram("zero_divide_program.exe"), 200);
    EXPECT_EQ(report.textBefore, "");
    EXPECT_EQ(report.callerCount, 1);
}

TEST(WindowsProcessorStop, NullPointerWriteStopsWith216)
{
    StopReport report = expectStop(runFaultProgram("null_pointer_program.exe"), 216);
    EXPECT_EQ(report.textBefore, "");
    EXPECT_EQ(report.callerCount, 1);
}

// The stop runs on a stack of its own, yet the walk still reads the frames of
// the exhausted stack: the same return point into the recursion, level after
// level, up to the walk's bound for a pipe.
TEST(WindowsProcessorStop, StackOverflowStopsWith202AndWalksTheExhaustedStack)
{
    StopReport report = expectStop(runFaultProgram("stack_overflow_program.exe"), 202);
    EXPECT_EQ(report.textBefore, "");
    ASSERT_GE(report.callerCount, 3);
    EXPECT_EQ(report.callerAddresses[1], report.callerAddresses[0]);
    EXPECT_EQ(report.callerAddresses[report.callerCount - 1], report.callerAddresses[1]);
}

// The software arithmetic's unmasked exceptions stop the program as the x87
// unit's do in the same code: the same number and as many caller levels.
struct ExtendedFault {
    const char* argument;
    unsigned number;
};

void PrintTo(const ExtendedFault& f, std::ostream* os) { *os << f.argument; }

class WindowsExtendedFault : public testing::TestWithParam<ExtendedFault> {};

TEST_P(WindowsExtendedFault, SoftwareArithmeticStopsAsTheX87Unit)
{
    const ExtendedFault& f = GetParam();
    PipeRunResult software =
        runOnPipes({testProgramFolder() + "software_extended_fault_program.exe", "", "", false, f.argument});
    PipeRunResult unit = runOnPipes({testProgramFolder() + "x87_extended_fault_program.exe", "", "", false, f.argument});
    StopReport softwareReport = expectStop(software, f.number);
    StopReport unitReport = expectStop(unit, f.number);
    EXPECT_EQ(softwareReport.textBefore, "");
    EXPECT_EQ(softwareReport.callerCount, 2);
    EXPECT_EQ(unitReport.callerCount, 2);
}

INSTANTIATE_TEST_SUITE_P(Exceptions, WindowsExtendedFault,
                         testing::Values(ExtendedFault{"overflow", 205}, ExtendedFault{"zero-divide", 200},
                                         ExtendedFault{"invalid", 207}, ExtendedFault{"double-overflow", 205},
                                         ExtendedFault{"nan-compare", 207}));

// Windows starts a thread with a 53-bit x87 precision; the program's own
// control word gives it 64 bits.
TEST(WindowsStartUp, LoadsTheControlWordsAndAbsorbsAFailedProbe)
{
    PipeRunResult end = runFaultProgram("control_words_program.exe");
    EXPECT_EQ(end.exitCode, 0u);
    expectStartUpControlWords(end.standardOutput);
}

}  // namespace
