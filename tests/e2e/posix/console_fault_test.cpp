// A failed write leaves no gap on standard output: once a write-out to it has
// failed, nothing more of the console's text, nor of the listings that an
// empty output name sends there, reaches it; the run-time report still
// follows, whole, and names 101. The Nth write of a run fails once, for every
// N, in runs that end normally and in runs that stop for a malformed field,
// with a named output file and with an empty output name, standard output a
// pipe or a file. The console's last write-out at a normal end is no
// exception: it stops with its report as every other write does. Only the
// report's own write, the last of a stop, ends without one.
// POSIX only: the fault it injects is named in the POSIX system-call table (write, EIO), and a hang ends by SIGALRM.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/program_run.h"
#include "support/starts_with.h"
#include "support/temp_dir.h"
#include "support/text_difference.h"

namespace TEST_FILE {

namespace {

const std::string records =
    "smith\n20 3.5\nJones\n19 3.25\nadams\n22 2.8\nbrown\n30 1.5\n"
    "clark\n31 2.25\ndavis\n32 3.75\nevans\n33 0.5\nfisher\n34 4\n";

struct ConsoleCase {
    const char* what;
    std::string outputName;
    std::string input;
    bool consoleToFile;  // standard output to a file, else to a pipe
};

void PrintTo(const ConsoleCase& c, std::ostream* os) { *os << c.what; }

const ConsoleCase consoleCases[] = {
    {"named output file, normal end", "out.txt", records, false},
    {"empty output name, normal end", "", records, false},
    {"named output file, normal end, console to a file", "out.txt", records, true},
    {"named output file, stop for a malformed field", "out.txt", records + "green\nabc 3\n", false},
    {"empty output name, stop for a malformed field", "", records + "green\nabc 3\n", false},
};

struct FaultRun {
    RunResult result;
    bool faulted;
    std::string outputFile;
};

// The console up to its report; the whole console when it has none.
std::string textBeforeReport(const std::string& console)
{
    StopReport report;
    return parseStopReport(console, report) ? report.textBefore : console;
}

class ConsoleFault : public ::testing::TestWithParam<ConsoleCase> {
protected:
    FaultRun run(int nth)
    {
        const ConsoleCase& c = GetParam();
        TempDir dir;
        writeFile(dir.file("in.txt"), c.input);
        RunOptions options;
        options.programPath = FAULT_INJECTED_PROGRAM;
        options.workingDirectory = dir.path();
        options.standardInput = "in.txt\n" + c.outputName + "\n";
        options.hangGuardSeconds = 20;
        if (c.consoleToFile) options.standardOutputPath = dir.file("console.txt");
        if (nth > 0)
            options.environment = {
                "STUDENT_RECORDS_FAULT_CALL=write", "STUDENT_RECORDS_FAULT_NTH=" + std::to_string(nth),
                "STUDENT_RECORDS_FAULT_ERROR=EIO", "STUDENT_RECORDS_FAULT_LOG=" + dir.file("fault.log")};
        FaultRun r;
        r.result = runProgram(options);
        if (c.consoleToFile) r.result.standardOutput = readFile(dir.file("console.txt"));
        r.faulted = fileExists(dir.file("fault.log"));
        r.outputFile = fileExists(dir.file("out.txt")) ? readFile(dir.file("out.txt")) : "";
        return r;
    }
};

TEST_P(ConsoleFault, StandardOutputIsABeginningOfTheCleanOneThenTheWholeReport)
{
    FaultRun clean = run(0);
    StopReport cleanReport;
    bool cleanStops = parseStopReport(clean.result.standardOutput, cleanReport);
    ASSERT_EQ(clean.result.exitCode, cleanStops ? 106 : 0) << lastLines(clean.result.standardOutput);
    std::string cleanText = textBeforeReport(clean.result.standardOutput);

    std::vector<FaultRun> runs;
    for (int nth = 1;; nth++) {
        ASSERT_LT(nth, 300) << "the fault never stopped firing";
        FaultRun r = run(nth);
        if (!r.faulted) {
            EXPECT_EQ(r.result.standardOutput, clean.result.standardOutput);
            break;
        }
        runs.push_back(r);
    }
    ASSERT_GT(runs.size(), 4u);
    for (size_t i = 0; i < runs.size(); i++) {
        const FaultRun& r = runs[i];
        SCOPED_TRACE("write " + std::to_string(i + 1) + " of " + std::to_string(runs.size()) + " failed");
        EXPECT_EQ(r.result.signal, 0);
        EXPECT_TRUE(startsWith(clean.outputFile, r.outputFile)) << "a gap in the output file";
        StopReport report;
        bool reported = parseStopReport(r.result.standardOutput, report);
        if (cleanStops && i + 1 == runs.size()) {
            // The last write of a stop: the report's own.
            EXPECT_FALSE(reported);
            EXPECT_TRUE(startsWith(cleanText, r.result.standardOutput)) << "a gap on standard output:\n"
                                                                        << lastLines(r.result.standardOutput);
            EXPECT_EQ(r.result.exitCode, 106);
            continue;
        }
        // The last write of a normal end is the console's last write-out,
        // after the output file was complete.
        if (!cleanStops && i + 1 == runs.size()) {
            EXPECT_EQ(r.outputFile, clean.outputFile);
        }
        ASSERT_TRUE(reported) << "no whole report at the end:\n" << lastLines(r.result.standardOutput);
        EXPECT_TRUE(startsWith(cleanText, report.textBefore)) << "a gap on standard output:\n"
                                                              << lastLines(report.textBefore);
        // 101, or the stop's own number when its hand-over failed.
        EXPECT_TRUE(report.number == 101 || (cleanStops && report.number == 106)) << report.number;
        EXPECT_EQ(r.result.exitCode, static_cast<int>(report.number));
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, ConsoleFault, ::testing::ValuesIn(consoleCases),
                         [](const ::testing::TestParamInfo<ConsoleCase>& info) { return testNameOf(info.param.what); });

}  // namespace

}  // namespace TEST_FILE
