// Faults injected into the system calls of a run, on the platform that is
// built: the Nth call of one kind (open, read, write, close, ... on POSIX;
// CreateFileA, ReadFile, WriteFile, CloseHandle, ... on Windows) fails, once or
// from then on, with one of the errors the system gives, for every N until no
// fault fires. Every run must give either the clean run's output or the stop
// with the right number and exit code; interrupted calls, calls on a handle
// that is not ready, short writes, a failing close of the input file and a
// file system without locks must not show at all; a failing close of the
// output file is a failed write (101); the input file never changes; the
// output file keeps every listing block written before the fault, unless the
// fault struck the output file's own writes, and then it holds a beginning of
// the clean output file with no gap; standard output holds a beginning of the
// clean one with no gap, and the report after it. Only the table of calls and
// errors differs between the platforms.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/console_text.h"
#include "support/temp_dir.h"
#include "support/text_difference.h"
#include "support/program_run.h"
#include "support/run_time_error_table.h"
#include "support/starts_with.h"

namespace TEST_FILE {

namespace {

// Eight records: the listings reach the output file in several pieces.
const std::string input =
    "smith\n20 3.5\nJones\n19 3.25\nadams\n22 2.8\nbrown\n30 1.5\n"
    "clark\n31 2.25\ndavis\n32 3.75\nevans\n33 0.5\nfisher\n34 4\n";

struct FaultCase {
    std::string call;
    std::string error;
    bool fromThenOn;
};

void PrintTo(const FaultCase& c, std::ostream* os)
{
    *os << c.call << " " << c.error << (c.fromThenOn ? " from then on" : " once");
}

// What a run with the fault shows: the clean run's output (the fault is
// taken care of below the streams), a stop with the number, a failed write
// (101), a failed close of the output file (101 after every byte went out),
// or what a program shows without the standard handle that was struck.
enum class Outcome { clean, stop, writeFailed, outputCloseFailed, standardHandleLost };

#ifndef _WIN32

std::vector<FaultCase> faultCases()
{
    std::vector<FaultCase> cases;
    for (const char* call : {"open", "read", "write", "close"})
        for (const char* error : {"ENOSPC", "EIO", "EINTR", "EACCES", "EMFILE", "short"})
            for (bool fromThenOn : {false, true}) {
                std::string e = error;
                if (e == "short" && std::string(call) != "write") continue;
                if (e == "EINTR" && fromThenOn) continue;  // a call interrupted for ever never ends
                cases.push_back({call, e, fromThenOn});
            }
    // A handle that is not ready is waited for (a handle never ready would
    // wait for ever); the calls of an open are run again when interrupted;
    // an open without memory stops with 8; a read that fails as a broken pipe
    // (a FUSE file system can) is an error, not the end of the data.
    cases.push_back({"read", "EAGAIN", false});
    cases.push_back({"write", "EAGAIN", false});
    cases.push_back({"fstat", "EINTR", false});
    cases.push_back({"ftruncate", "EINTR", false});
    cases.push_back({"open", "ENOMEM", false});
    cases.push_back({"open", "ENOMEM", true});
    cases.push_back({"read", "EPIPE", false});
    cases.push_back({"read", "EPIPE", true});
    // A file system that cannot lock: the files are held by their identity.
    for (const char* error : {"ENOLCK", "EOPNOTSUPP", "ENOSYS"}) cases.push_back({"flock", error, true});
    // The steps of an open after the open itself: a failed status, lock or
    // emptying stops as a failed open does; a file that another process
    // holds locked is a sharing violation.
    for (const char* call : {"fstat", "flock", "ftruncate"}) cases.push_back({call, "EIO", false});
    cases.push_back({"flock", "EAGAIN", false});
    return cases;
}

// Interrupted calls, calls on a handle that is not ready, short writes, a
// missing lock service and a failing close of the input file must not show at
// all. The input file is closed before the output file: a close that fails
// from then on strikes the output file's too.
Outcome outcomeOf(const FaultCase& c, const std::string& target)
{
    if (c.call == "flock") return c.error == "EIO" || c.error == "EAGAIN" ? Outcome::stop : Outcome::clean;
    if (c.error == "EINTR" || c.error == "EAGAIN" || c.error == "short") return Outcome::clean;
    if (c.call == "close") return target == "out.txt" || c.fromThenOn ? Outcome::outputCloseFailed : Outcome::clean;
    return c.call == "write" ? Outcome::writeFailed : Outcome::stop;
}

// The stop's number for a failed open or read, as the table of run-time
// errors leads the errno to it; a failed write is always 101. A lock that
// another process holds (EAGAIN from flock) is a sharing violation, refused
// access.
unsigned numberOf(const std::string& error)
{
    if (error == "EAGAIN") return 5;
    for (const RunTimeErrorRow& row : runTimeErrorTable())
        for (const std::string& name : row.errnoNames)
            if (name == error) return static_cast<unsigned>(row.number);
    ADD_FAILURE() << "the table of run-time errors leads " << error << " to no number";
    return 0;
}

#else

// GetLastError's numbers as kernel32 gives them, with the number of the stop
// when an open or a read fails with them.
struct KnownError {
    const char* name;
    unsigned number;
};
constexpr KnownError knownErrors[] = {
    {"ERROR_FILE_NOT_FOUND", 2},    {"ERROR_PATH_NOT_FOUND", 3},    {"ERROR_TOO_MANY_OPEN_FILES", 4},
    {"ERROR_ACCESS_DENIED", 5},     {"ERROR_SHARING_VIOLATION", 5}, {"ERROR_INVALID_HANDLE", 6},
    {"ERROR_NOT_ENOUGH_MEMORY", 8}, {"ERROR_NOT_READY", 152},       {"ERROR_DISK_FULL", 112},
    {"ERROR_IO_DEVICE", 1117},
};

std::vector<FaultCase> faultCases()
{
    const char* openErrors[] = {
        "ERROR_FILE_NOT_FOUND",      "ERROR_PATH_NOT_FOUND", "ERROR_ACCESS_DENIED",     "ERROR_SHARING_VIOLATION",
        "ERROR_TOO_MANY_OPEN_FILES", "ERROR_DISK_FULL",      "ERROR_NOT_ENOUGH_MEMORY", "ERROR_NOT_READY"};
    const char* readErrors[] = {"ERROR_NOT_READY", "ERROR_IO_DEVICE", "ERROR_INVALID_HANDLE", "ERROR_ACCESS_DENIED",
                                "ERROR_NOT_ENOUGH_MEMORY"};
    const char* writeErrors[] = {"ERROR_DISK_FULL",      "ERROR_NOT_READY",     "ERROR_IO_DEVICE",
                                 "ERROR_INVALID_HANDLE", "ERROR_ACCESS_DENIED", "short"};
    std::vector<FaultCase> cases;
    for (bool fromThenOn : {false, true}) {
        for (const char* e : openErrors) cases.push_back({"CreateFileA", e, fromThenOn});
        for (const char* e : readErrors) cases.push_back({"ReadFile", e, fromThenOn});
        for (const char* e : writeErrors) cases.push_back({"WriteFile", e, fromThenOn});
        for (const char* e : {"ERROR_INVALID_HANDLE", "ERROR_IO_DEVICE"})
            cases.push_back({"CloseHandle", e, fromThenOn});
        cases.push_back({"GetFileType", "ERROR_INVALID_HANDLE", fromThenOn});
        cases.push_back({"GetStdHandle", "ERROR_INVALID_HANDLE", fromThenOn});
    }
    return cases;
}

// A write that hands over part of the bytes is continued; a failed type query
// or close of the input file changes nothing the program shows. The input
// file is closed before the output file: a close that fails from then on
// strikes the output file's too.
Outcome outcomeOf(const FaultCase& c, const std::string& target)
{
    if (c.error == "short" || c.call == "GetFileType") return Outcome::clean;
    if (c.call == "CloseHandle")
        return target == "out.txt" || c.fromThenOn ? Outcome::outputCloseFailed : Outcome::clean;
    if (c.call == "GetStdHandle") return Outcome::standardHandleLost;
    return c.call == "WriteFile" ? Outcome::writeFailed : Outcome::stop;
}

// The stop's number for a failed open or read; a failed write is always 101.
unsigned numberOf(const std::string& error)
{
    for (const KnownError& e : knownErrors)
        if (error == e.name) return e.number;
    ADD_FAILURE() << "no number known for " << error;
    return 0;
}

#endif

std::vector<std::string> blocksOf(const std::string& listings)
{
    std::vector<std::string> blocks;
    const std::string header = "Current contents of array: ";
    size_t from = 0;
    while (from < listings.size()) {
        size_t next = listings.find(header, from + 1);
        if (next == std::string::npos) next = listings.size();
        blocks.push_back(listings.substr(from, next - from));
        from = next;
    }
    return blocks;
}

size_t occurrences(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) count++;
    return count;
}

// The program with the injector, run in the folder with the two names on its
// standard input; environment sets the plan.
RunResult runInjected(const std::string& folder, const std::vector<std::string>& environment)
{
    RunOptions options;
    options.programPath = FAULT_INJECTED_PROGRAM;
    options.workingDirectory = folder;
    options.standardInput = "in.txt\nout.txt\n";
#ifndef _WIN32
    options.hangGuardSeconds = 20;  // a run that hangs ends with SIGALRM (on Windows: ctest's time limit)
#endif
    options.environment = environment;
    return runProgram(options);
}

class FaultInjection : public ::testing::TestWithParam<FaultCase> {
protected:
    struct Run {
        RunResult result;
        std::string fault;  // "call target" of the fault that fired; empty when none did
        bool outputExists;
        std::string outputFile;
    };

    Run run(int nth)
    {
        TempDir dir;
        writeFile(dir.file("in.txt"), input);
        std::vector<std::string> environment;
        if (nth > 0) {
            const FaultCase& c = GetParam();
            environment = {"STUDENT_RECORDS_FAULT_CALL=" + c.call, "STUDENT_RECORDS_FAULT_NTH=" + std::to_string(nth),
                           "STUDENT_RECORDS_FAULT_ERROR=" + c.error,
                           std::string("STUDENT_RECORDS_FAULT_FROM_THEN_ON=") + (c.fromThenOn ? "1" : "0"),
                           "STUDENT_RECORDS_FAULT_LOG=" + dir.file("fault.log")};
        }
        Run run;
        run.result = runInjected(dir.path(), environment);
        run.fault = fileExists(dir.file("fault.log")) ? readFile(dir.file("fault.log")) : "";
        if (!run.fault.empty() && run.fault.back() == '\n') run.fault.pop_back();
        run.outputExists = fileExists(dir.file("out.txt"));
        run.outputFile = run.outputExists ? readFile(dir.file("out.txt")) : "";
        EXPECT_EQ(readFile(dir.file("in.txt")), input) << "the input file changed";
        return run;
    }

    void expectClean(const Run& r, const Run& clean)
    {
        EXPECT_EQ(r.result.exitCode, 0);
        EXPECT_TRUE(sameLines(clean.result.standardOutput, r.result.standardOutput));
        EXPECT_TRUE(sameLines(clean.outputFile, r.outputFile));
    }

    // The report ends the console, carries the number, and what stands before
    // it is what the clean run showed up to there.
    void expectStopAfterCleanConsole(const Run& r, const Run& clean, unsigned number)
    {
        EXPECT_EQ(r.result.exitCode, static_cast<int>(number % 256));
        StopReport report;
        ASSERT_TRUE(parseStopReport(r.result.standardOutput, report)) << "no report at the end:\n"
                                                                      << lastLines(r.result.standardOutput);
        EXPECT_EQ(report.number, number);
        EXPECT_TRUE(startsWith(clean.result.standardOutput, report.textBefore));
        // Every block listed on the console went to the output file first.
        size_t listed = occurrences(report.textBefore, "Current contents of array: ");
        EXPECT_EQ(blocksOf(r.outputFile).size(), listed);
        EXPECT_TRUE(startsWith(clean.outputFile, r.outputFile));
    }

    void expectWholeBlocksOfClean(const Run& r, const Run& clean)
    {
        EXPECT_TRUE(startsWith(clean.outputFile, r.outputFile));
        std::vector<std::string> cleanBlocks = blocksOf(clean.outputFile);
        std::string whole;
        bool found = r.outputFile.empty();
        for (const std::string& block : cleanBlocks) {
            whole += block;
            if (whole == r.outputFile) found = true;
        }
        EXPECT_TRUE(found) << "the output file ends inside a listing block";
    }

    // The program never writes to standard error. Without standard input it
    // stops with 6; without standard output it has no console, shows nothing
    // and ends with 101 before the output file is opened, or with 6 when
    // standard input is lost as well.
    void expectWithoutStandardHandle(const Run& r, const Run& clean, const std::string& target)
    {
        if (target == "standard error") return expectClean(r, clean);
        bool noConsole = target == "standard output" || GetParam().fromThenOn;
        if (!noConsole) return expectStopAfterCleanConsole(r, clean, 6);
        EXPECT_EQ(r.result.exitCode, target == "standard output" ? 101 : 6);
        EXPECT_EQ(r.result.standardOutput, "");
        EXPECT_FALSE(r.outputExists);
    }

    void check(const Run& r, const Run& clean)
    {
        const FaultCase& c = GetParam();
        std::string target = r.fault.substr(r.fault.find(' ') + 1);
        Outcome outcome = outcomeOf(c, target);
        // A file's status is asked at its open, where a failure stops, and
        // again for whether its handle is a terminal, where it cannot show (a
        // file is written as the terminal would be).
        if (c.call == "fstat" && r.result.exitCode == 0) outcome = Outcome::clean;
        if (outcome == Outcome::clean) return expectClean(r, clean);
        EXPECT_EQ(r.result.signal, 0);
        if (outcome == Outcome::standardHandleLost) return expectWithoutStandardHandle(r, clean, target);
        if (outcome == Outcome::outputCloseFailed) {
            // Every byte went out before the close: only the close says the file may not hold them.
            expectStopAfterCleanConsole(r, clean, 101);
            EXPECT_EQ(r.outputFile, clean.outputFile);
            return;
        }
        if (outcome == Outcome::stop) {
            expectStopAfterCleanConsole(r, clean, numberOf(c.error));
            // A step after the open of the output file leaves the file as the open made it: empty.
            bool afterTheOpen = c.call == "fstat" || c.call == "flock" || c.call == "ftruncate";
            if (target == "out.txt" && afterTheOpen) {
                EXPECT_EQ(r.outputFile, "");
            } else if (target != "in.txt") {
                EXPECT_FALSE(r.outputExists);
            }
            return;
        }
        // A failed write: 101.
        EXPECT_EQ(r.result.exitCode, 101);
        if (target == "out.txt") {
            EXPECT_TRUE(startsWith(clean.outputFile, r.outputFile)) << "a gap in the output file";
            StopReport report;
            if (parseStopReport(r.result.standardOutput, report)) {
                EXPECT_EQ(report.number, 101u);
                EXPECT_TRUE(startsWith(clean.result.standardOutput, report.textBefore));
            }
            return;
        }
        // Standard output failed: it holds a beginning of the clean console
        // with no gap, and the output file keeps its blocks, at least every
        // one that the console had listed. Failed once, the report's own write
        // goes through and the report follows, also when the console's last
        // write-out at the normal end was the one that failed.
        if (c.fromThenOn) {
            EXPECT_TRUE(startsWith(clean.result.standardOutput, r.result.standardOutput)) << "a gap on standard output";
            EXPECT_TRUE(startsWith(clean.outputFile, r.outputFile));
            return;
        }
        StopReport report;
        ASSERT_TRUE(parseStopReport(r.result.standardOutput, report)) << "no report at the end:\n"
                                                                      << lastLines(r.result.standardOutput);
        EXPECT_EQ(report.number, 101u);
        EXPECT_TRUE(startsWith(clean.result.standardOutput, report.textBefore)) << "a gap on standard output:\n"
                                                                                << lastLines(report.textBefore);
        expectWholeBlocksOfClean(r, clean);
        EXPECT_GE(blocksOf(r.outputFile).size(), occurrences(report.textBefore, "Current contents of array: "));
    }
};

TEST_P(FaultInjection, EveryNthCallGivesTheCleanOutputOrTheRightStop)
{
    Run clean = run(0);
    ASSERT_EQ(clean.result.exitCode, 0);
    ASSERT_EQ(blocksOf(clean.outputFile).size(), 8u);
    int faults = 0;
    for (int nth = 1;; nth++) {
        ASSERT_LT(nth, 200) << "the fault never stopped firing";
        Run r = run(nth);
        if (r.fault.empty()) {
            expectClean(r, clean);
            break;
        }
        faults++;
        SCOPED_TRACE("fault " + std::to_string(nth) + ": " + r.fault);
        check(r, clean);
        if (::testing::Test::HasFailure()) break;
    }
    EXPECT_GT(faults, 0);
}

INSTANTIATE_TEST_SUITE_P(Table, FaultInjection, ::testing::ValuesIn(faultCases()),
                         [](const ::testing::TestParamInfo<FaultCase>& info) {
                             const FaultCase& c = info.param;
                             return testNameOf(c.call + " " + c.error + (c.fromThenOn ? " from then on" : " once"));
                         });

}  // namespace

}  // namespace TEST_FILE
