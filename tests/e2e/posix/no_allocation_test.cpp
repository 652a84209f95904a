// No heap allocation after the process entry, and a peak memory that does
// not grow with the input: whole runs of the program built with an
// allocation counter (tests/allocation), which reports at the end of the
// process how often the C library's allocator was called after the entry
// and the process's peak resident memory.
// POSIX only: the counter replaces the allocator of the GNU C library.

#include <gtest/gtest.h>

// The counted program is built only without the sanitizers, which bring an
// allocator of their own (tests/CMakeLists.txt).
#ifdef ALLOCATION_COUNTED_PROGRAM

#include <cstdlib>
#include <ostream>
#include <string>

#include "support/program_run.h"
#include "support/temp_dir.h"

namespace TEST_FILE {

namespace {

struct CountedRun {
    bool reported = false;
    long calls = -1;
    long bytes = -1;
    long peakKilobytes = -1;
    long anonymousKilobytes = -1;
    int exitCode = -1;
};

long fieldOf(const std::string& report, const std::string& name)
{
    std::size_t at = report.find(name + " ");
    return at == std::string::npos ? -1 : std::strtol(report.c_str() + at + name.size() + 1, nullptr, 10);
}

CountedRun runCounted(const std::string& input, bool probe = false)
{
    TempDir dir;
    writeFile(dir.file("input.txt"), input);
    RunOptions options;
    options.workingDirectory = dir.path();
    options.standardInput = "input.txt\r\noutput.txt\r\n";
    options.standardOutputPath = dir.file("console.txt");
    options.programPath = ALLOCATION_COUNTED_PROGRAM;
    options.environment.push_back("ALLOCATION_REPORT=" + dir.file("report.txt"));
    if (probe) options.environment.push_back("ALLOCATION_PROBE=1");
    RunResult result = runProgram(options);

    CountedRun run;
    run.exitCode = result.exitCode;
    if (!fileExists(dir.file("report.txt"))) return run;
    std::string report = readFile(dir.file("report.txt"));
    run.calls = fieldOf(report, "calls");
    run.bytes = fieldOf(report, "bytes");
    run.peakKilobytes = fieldOf(report, "peak-kilobytes");
    run.anonymousKilobytes = fieldOf(report, "anonymous-kilobytes");
    run.reported = run.calls >= 0 && run.bytes >= 0 && run.peakKilobytes > 0 && run.anonymousKilobytes > 0;
    return run;
}

std::string generatedRecords(int count, int nameLength)
{
    std::string input;
    for (int i = 0; i < count; i++) {
        std::string name = "name" + std::to_string(i);
        name += std::string(static_cast<std::size_t>(nameLength) - name.size(), static_cast<char>('a' + i % 26));
        input += name + "\r\n" + std::to_string(17 + i % 50) + " " + std::to_string(i % 4) + "." +
                 std::to_string(10 + i % 90) + "\r\n";
    }
    return input;
}

struct InputCase {
    const char* what;
    std::string input;
    int exitCode;
};

void PrintTo(const InputCase& c, std::ostream* out) { *out << c.what; }

class NoAllocationAfterEntry : public testing::TestWithParam<InputCase> {};

TEST_P(NoAllocationAfterEntry, InAWholeRun)
{
    CountedRun run = runCounted(GetParam().input);
    ASSERT_TRUE(run.reported) << "no report from the counted program";
    EXPECT_EQ(run.exitCode, GetParam().exitCode);
    EXPECT_EQ(run.calls, 0) << run.bytes << " bytes allocated";
}

INSTANTIATE_TEST_SUITE_P(Runs, NoAllocationAfterEntry,
                         testing::Values(InputCase{"one record", generatedRecords(1, 8), 0},
                                         InputCase{"100 records", generatedRecords(100, 8), 0},
                                         InputCase{"100 records of 255-byte names", generatedRecords(100, 255), 0},
                                         InputCase{"no record", "", 0},
                                         InputCase{"a malformed grade point stops the run",
                                                   generatedRecords(3, 8) + "late\r\n20 x.5\r\n", 106},
                                         InputCase{"a table of more than 100 records stops the run",
                                                   generatedRecords(101, 8), 201}));

// The counter itself: an allocation after the entry is seen.
TEST(AllocationCounter, SeesAnAllocationAfterTheEntry)
{
    CountedRun run = runCounted(generatedRecords(1, 8), true);
    ASSERT_TRUE(run.reported);
    EXPECT_EQ(run.calls, 1);
    EXPECT_EQ(run.bytes, 16);
}

// The memory of 100 records, also with the longest names, stays within two
// pages of that of one record: nothing grows with the input. Compared are
// the anonymous resident pages at the end (stack, data and any heap; without
// frees they are the most there were). The peak of all resident pages
// (VmHWM) is shown, not compared: it also counts the pages of the C library
// that happen to be mapped, which differ by tens of pages from run to run of
// the same input.
TEST(PeakMemory, DoesNotGrowWithTheInput)
{
#ifdef STUDENT_RECORDS_EMULATOR
    GTEST_SKIP() << "under an emulator the process's resident pages are the emulator's";
#endif
    constexpr long slackKilobytes = 8;
    CountedRun one = runCounted(generatedRecords(1, 8));
    ASSERT_TRUE(one.reported);
    struct Larger {
        const char* what;
        std::string input;
    };
    for (const Larger& larger : {Larger{"100 records", generatedRecords(100, 8)},
                                 Larger{"100 records of 255-byte names", generatedRecords(100, 255)}}) {
        CountedRun run = runCounted(larger.input);
        ASSERT_TRUE(run.reported) << larger.what;
        EXPECT_LE(run.anonymousKilobytes, one.anonymousKilobytes + slackKilobytes)
            << larger.what << ": " << run.anonymousKilobytes << " kB anonymous (peak of all pages " << run.peakKilobytes
            << " kB); one record: " << one.anonymousKilobytes << " kB (peak " << one.peakKilobytes << " kB)";
    }
}

}  // namespace

}  // namespace TEST_FILE

#endif  // ALLOCATION_COUNTED_PROGRAM
