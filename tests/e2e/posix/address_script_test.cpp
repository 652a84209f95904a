// The address script on real reports of the built program: each address is
// named at the right source line, a return point by the call before it and a
// faulting instruction as it is, with the chain of inlined steps.
// POSIX only: the address script is a POSIX shell script over binutils, run in a forked child.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "extended/extended_real.h"
#include "support/command_run.h"
#include "support/extended_implementations.h"
#include "support/input_file_test.h"
#include "support/symbols.h"

namespace TEST_FILE {

namespace {

const std::string addressScript = STUDENT_RECORDS_ADDRESS_SCRIPT;

// The number of the one line in the body of a function of a source file that
// holds the call (or the instruction) named; 0 when there is not exactly one.
// A place is found by the names that the debug information and the
// disassembly carry, the function's and the callee's, whatever the rest of
// its line says. The body is that of the definition: the line that names the
// function before its "(", followed by a line "{", up to the "}" of the same
// indentation.
int sourceLine(const std::string& file, const std::string& function, const std::string& call)
{
    std::ifstream source(STUDENT_RECORDS_SOURCE_DIR "/" + file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(source, line);) lines.push_back(line);
    int found = 0, count = 0;
    for (size_t head = 0; head + 1 < lines.size(); head++) {
        const std::string& opening = lines[head + 1];
        size_t indent = opening.find_first_not_of(' ');
        if (lines[head].find(" " + function + "(") == std::string::npos || indent == std::string::npos ||
            opening.substr(indent) != "{")
            continue;
        const std::string closing = opening.substr(0, indent) + "}";
        for (size_t line = head + 2; line < lines.size() && lines[line] != closing; line++) {
            if (lines[line].find(call) != std::string::npos) {
                found = static_cast<int>(line) + 1;
                count++;
            }
        }
    }
    return count == 1 ? found : 0;
}

std::string sourceText(const std::string& file, int wanted)
{
    std::ifstream source(STUDENT_RECORDS_SOURCE_DIR "/" + file);
    std::string line;
    for (int number = 1; std::getline(source, line); number++)
        if (number == wanted) return line;
    return "";
}

// A source place: a file of the tree and one of its lines, found by the
// function it lies in and the call it makes.
struct Place {
    std::string file;
    std::string function;
    std::string call;
    int offset = 0;  // the line this many lines after the call's line
};

std::ostream& operator<<(std::ostream& out, const Place& p)
{
    return out << p.file << ", the call of " << p.call << " in " << p.function << " + " << p.offset;
}

// The place's line as addr2line writes it, "/app/record_loop.h:58"; empty when
// the text is not found once.
std::string placeSuffix(const Place& place)
{
    int line = sourceLine(place.file, place.function, place.call);
    if (line == 0) return "";
    return "/" + place.file + ":" + std::to_string(line + place.offset);
}

// Whether a line of the script names the place: "... at <path>:<line>",
// perhaps followed by " (discriminator N)".
bool names(const std::string& line, const std::string& suffix)
{
    size_t at = line.find(suffix);
    if (suffix.empty() || at == std::string::npos) return false;
    size_t end = at + suffix.size();
    return end == line.size() || line[end] == ' ';
}

// The script's output cut into the report's lines, each with the lines that
// name its address (the first is the innermost step, then the inlined-by lines).
struct NamedLine {
    std::string reportLine;
    std::vector<std::string> places;
};

std::vector<NamedLine> namedLines(const std::string& output)
{
    std::vector<NamedLine> lines;
    std::istringstream text(output);
    std::string line;
    while (std::getline(text, line)) {
        if (line.rfind("      ", 0) == 0) {
            if (!lines.empty()) lines.back().places.push_back(line);
        } else if (!line.empty()) {
            lines.push_back({line, {}});
        }
    }
    return lines;
}

// Runs of the program on an input file, and the script on what they show.
class AddressScript : public InputFileTest {
protected:
    CommandResult runScript(const std::string& input, const std::string& script = addressScript,
                            const std::vector<std::string>& arguments = {})
    {
        writeFile(dir.file("console.txt"), input);
        std::vector<std::string> command = {"sh", script};
        command.insert(command.end(), arguments.begin(), arguments.end());
        return runCommand(command, dir.file("console.txt"));
    }
};

// The driver's return point into the start-up, the label driverCallReturn
// of the processor's start-up right after its call of the driver.
std::uint64_t driverReturnPoint() { return programSymbol("driverCallReturn").start; }

// The place of the driver's call, the instruction before its return point,
// as addr2line names it: "/runtime/<processor>/<convention>/enter_driver.S:12";
// empty when it is not in the start-up's source.
std::string driverCallSuffix()
{
    std::ostringstream before;
    before << std::hex << driverReturnPoint() - 1;
    CommandResult found = runCommand({"addr2line", "-e", STUDENT_RECORDS_PROGRAM, before.str()});
    const std::string source = "/" STUDENT_RECORDS_START_UP_SOURCE ":";
    size_t at = found.standardOutput.find(source);
    if (at == std::string::npos) return "";
    size_t end = found.standardOutput.find_first_not_of("0123456789", at + source.size());
    return found.standardOutput.substr(at, end - at);
}

// The last caller line of a report: the driver's return point, which the
// script names by the driver's call.
void expectDriverReturn(const NamedLine& line, const std::string& output)
{
    ASSERT_NE(driverReturnPoint(), 0u) << "no driverCallReturn in the program";
    size_t dollar = line.reportLine.find('$');
    ASSERT_NE(dollar, std::string::npos) << line.reportLine;
    EXPECT_EQ(hexValue(line.reportLine.substr(dollar + 1)), driverReturnPoint()) << line.reportLine;
    std::string call = driverCallSuffix();
    ASSERT_FALSE(call.empty()) << "the driver's call is not in " << STUDENT_RECORDS_START_UP_SOURCE;
    ASSERT_EQ(line.places.size(), 1u) << output;
    EXPECT_TRUE(names(line.places[0], call)) << "expected " << call << ":\n" << output;
}

struct StopCase {
    const char* what;
    std::string inputFile;
    unsigned number;
    Place innermost;    // the first line for the error address
    Place inlinedInto;  // a step of its chain further out
};

std::ostream& operator<<(std::ostream& out, const StopCase& c) { return out << c.what; }

class NamedStop : public AddressScript, public testing::WithParamInterface<StopCase> {};

// A stop in the dialogue reports one caller, the driver's return point.
TEST_P(NamedStop, TheErrorAddressAndTheCallerAreNamedAtTheirLines)
{
    const StopCase& c = GetParam();
    RunResult run = runWith(c.inputFile);
    ASSERT_EQ(run.exitCode, static_cast<int>(c.number)) << run.standardOutput;

    // Run as the installed script is, by its own first line.
    writeFile(dir.file("console.txt"), run.standardOutput);
    CommandResult result = runCommand({addressScript}, dir.file("console.txt"));
    ASSERT_EQ(result.exitCode, 0) << result.standardError;
    std::vector<NamedLine> lines = namedLines(result.standardOutput);
    ASSERT_EQ(lines.size(), 3u) << result.standardOutput;
    EXPECT_EQ(lines[0].reportLine.rfind("Runtime error " + std::to_string(c.number) + " at $", 0), 0u);

    std::string innermost = placeSuffix(c.innermost);
    ASSERT_FALSE(innermost.empty()) << "no single line for " << c.innermost;
    ASSERT_FALSE(lines[0].places.empty()) << result.standardOutput;
    EXPECT_TRUE(names(lines[0].places[0], innermost)) << "expected " << innermost << ":\n" << result.standardOutput;
    std::string outer = placeSuffix(c.inlinedInto);
    ASSERT_FALSE(outer.empty()) << "no single line for " << c.inlinedInto;
    bool inChain = false;
    for (const std::string& place : lines[0].places) inChain = inChain || names(place, outer);
    EXPECT_TRUE(inChain) << "no inlined-by step at " << outer << ":\n" << result.standardOutput;

    expectDriverReturn(lines[2], result.standardOutput);
}

// An I/O stop is found by the check right after the operation: its error
// address is that check's return point, which the script names by the check
// (the line after the read, in the step that reads the field) and then by the
// line of the record loop that reads the field. A GPA too large for a double
// overflows in its store and is reported where the arithmetic traps (below),
// inlined into the same line.
const Place gpaRead{"app/record_loop.h", "readStudentRecord", "readCheckedReal("};
const Place ageRead{"app/record_loop.h", "readStudentRecord", "readCheckedInteger("};
const Place realFieldRead{"app/record_loop.h", "readCheckedReal", "readRealField("};
const Place integerFieldRead{"app/record_loop.h", "readCheckedInteger", "readIntegerField("};

// The store of the GPA as a double: where the x87 unit traps, the wait after
// the store; in software, the return from the conversion that raised.
const Place doubleStore = programUsesX87
                              ? Place{"extended/x87/x87_extended_real.h", "toDouble", "\"fwait\""}
                              : Place{"extended/software/software_extended_real.h", "toDouble", "runTime::toDouble("};

const StopCase stopCases[] = {
    {"malformed GPA",
     "smith\n20 3,5\n",
     106,
     {realFieldRead.file, realFieldRead.function, realFieldRead.call, 1},
     gpaRead},
    {"malformed age",
     "smith\nabc 3.5\n",
     106,
     {integerFieldRead.file, integerFieldRead.function, integerFieldRead.call, 1},
     ageRead},
    {"GPA beyond the double range", "smith\n20 3.5\njones\n21 1e400\n", 205, doubleStore, gpaRead},
};

INSTANTIATE_TEST_SUITE_P(Table, NamedStop, testing::ValuesIn(stopCases));

// The line after each field's read, which the 106 cases expect, is its check.
TEST(StopPlaces, TheLinesAfterTheReadsAreTheirChecks)
{
    for (const Place& read : {realFieldRead, integerFieldRead}) {
        int line = sourceLine(read.file, read.function, read.call);
        ASSERT_NE(line, 0) << read;
        std::string next = sourceText(read.file, line + 1);
        EXPECT_EQ(next.substr(next.find_first_not_of(' ')), "checkIo();") << read;
    }
}

// A GPA beyond the extended range overflows inside the conversion: every
// caller line is a return point, and the one in the record loop names, in its
// chain of inlined steps, the line that reads the GPA.
TEST_F(AddressScript, CallerLinesOfADeepStopNameTheirCalls)
{
    RunResult run = runWith("jones\n21 1e4933\n");
    ASSERT_EQ(run.exitCode, 205) << run.standardOutput;

    CommandResult result = runScript(run.standardOutput);
    ASSERT_EQ(result.exitCode, 0) << result.standardError;
    std::vector<NamedLine> lines = namedLines(result.standardOutput);
    ASSERT_GT(lines.size(), 4u) << result.standardOutput;
    std::string gpaLine = placeSuffix(gpaRead);
    ASSERT_FALSE(gpaLine.empty());
    bool named = false;
    for (size_t i = 2; i < lines.size(); i++)
        for (const std::string& place : lines[i].places) named = named || names(place, gpaLine);
    EXPECT_TRUE(named) << "no caller line at " << gpaLine << ":\n" << result.standardOutput;
    expectDriverReturn(lines.back(), result.standardOutput);
}

// A report starts where the cursor stands: here right after the first
// prompt, when standard input is closed.
TEST_F(AddressScript, FindsAReportThatStartsInTheMiddleOfALine)
{
    RunOptions options;
    options.workingDirectory = dir.path();
    options.closeStandardInput = true;
    RunResult run = runProgram(options);
    ASSERT_NE(run.standardOutput.find("(Ex. file.txt): Runtime error 6 at $"), std::string::npos) << run.standardOutput;

    CommandResult result = runScript(run.standardOutput);
    ASSERT_EQ(result.exitCode, 0) << result.standardError;
    std::vector<NamedLine> lines = namedLines(result.standardOutput);
    ASSERT_EQ(lines.size(), 3u) << result.standardOutput;
    ASSERT_FALSE(lines[0].places.empty());
    EXPECT_TRUE(names(lines[0].places[0], placeSuffix({"app/program_driver.cpp", "readName", "readLineText(", 1})))
        << result.standardOutput;
}

// The report alone gives the same as the whole console text around it.
TEST_F(AddressScript, TheReportAloneGivesTheSameAsTheWholeConsole)
{
    RunResult run = runWith("smith\n20 3,5\n");
    StopReport report;
    ASSERT_TRUE(parseStopReport(run.standardOutput, report)) << run.standardOutput;

    CommandResult whole = runScript(run.standardOutput);
    CommandResult alone = runScript(run.standardOutput.substr(report.textBefore.size()));
    EXPECT_EQ(whole.exitCode, 0);
    EXPECT_EQ(alone.exitCode, 0);
    EXPECT_EQ(alone.standardOutput, whole.standardOutput);
}

struct ScriptFailure {
    const char* what;
    std::string input;
    bool programBeside;  // the script runs from the build folder, else from an empty one
    std::vector<std::string> arguments;
    int exitCode;
    std::string message;  // part of what it writes to standard error
};

std::ostream& operator<<(std::ostream& out, const ScriptFailure& c) { return out << c.what; }

class ScriptFailures : public AddressScript, public testing::WithParamInterface<ScriptFailure> {};

TEST_P(ScriptFailures, EndWithAMessageAndNoSuccess)
{
    const ScriptFailure& c = GetParam();
    std::string script = addressScript;
    if (!c.programBeside) {
        script = dir.file("student-records-addresses");
        writeFile(script, readFile(addressScript));
    }
    CommandResult result = runScript(c.input, script, c.arguments);
    EXPECT_EQ(result.exitCode, c.exitCode) << result.standardError;
    EXPECT_NE(result.standardError.find(c.message), std::string::npos) << result.standardError;
    EXPECT_EQ(result.standardOutput, "");
}

const std::string someReport = "Runtime error 2 at $00401000\r\n  $00401000\r\n  $00401000\r\n\r\n";

INSTANTIATE_TEST_SUITE_P(
    Table, ScriptFailures,
    testing::Values(
        ScriptFailure{"no report", "smith\n20 3.5\n", true, {}, 1, "no run-time error report"},
        ScriptFailure{"address not of eight digits",
                      "Runtime error 2 at $401000\r\n  $401000\r\n\r\n",
                      true,
                      {},
                      1,
                      "no run-time error report"},
        ScriptFailure{"no program beside it", someReport, false, {}, 1, "no program at"},
        ScriptFailure{"-e naming nothing", someReport, true, {"-e", "/nonexistent"}, 1, "no program at /nonexistent"},
        ScriptFailure{"an operand", someReport, true, {"report.txt"}, 2, "usage:"},
        ScriptFailure{"an unknown option", someReport, true, {"-x"}, 2, "unknown option -x\nusage:"},
        ScriptFailure{"an unknown long option", someReport, true, {"--frob"}, 2, "unknown option --frob\nusage:"},
        ScriptFailure{"-e without a program", someReport, true, {"-e"}, 2, "-e needs a program\nusage:"}));

// --help answers on standard output and succeeds, with no complaint of the
// shell's option reader before it.
TEST_F(AddressScript, HelpPrintsTheUsageAlone)
{
    CommandResult result = runScript("", addressScript, {"--help"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.standardOutput.rfind("usage: student-records-addresses [-e program] < console-text\n", 0), 0u)
        << result.standardOutput;
    EXPECT_EQ(result.standardError, "");
}

// Away from the build folder, -e names the program.
TEST_F(AddressScript, MinusENamesTheProgram)
{
    std::string script = dir.file("student-records-addresses");
    writeFile(script, readFile(addressScript));
    RunResult run = runWith("smith\n20 3,5\n");

    CommandResult copy = runScript(run.standardOutput, script, {"-e", STUDENT_RECORDS_PROGRAM});
    CommandResult built = runScript(run.standardOutput);
    EXPECT_EQ(copy.exitCode, 0) << copy.standardError;
    EXPECT_NE(copy.standardOutput.find("record_loop.h:"), std::string::npos) << copy.standardOutput;
    EXPECT_EQ(copy.standardOutput, built.standardOutput);
}

}  // namespace

}  // namespace TEST_FILE
