// The built program against real faults of its output file and its
// descriptors: the exit code, the report, and what the files keep.
// POSIX only: it needs /dev/full and resource limits (RLIMIT_NOFILE, RLIMIT_FSIZE, RLIMIT_STACK) for the
// program.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "support/example_data.h"
#include "support/program_run.h"
#include "support/temp_dir.h"

namespace TEST_FILE {

namespace {

class RealFault : public ::testing::Test {
protected:
    TempDir dir;

    RunOptions optionsFor(const std::string& inputBytes, const std::string& outputName)
    {
        writeFile(dir.file("in.txt"), inputBytes);
        RunOptions options;
        options.workingDirectory = dir.path();
        options.standardInput = "in.txt\n" + outputName + "\n";
        return options;
    }
};

void expectStop(const RunResult& result, unsigned number, const std::string& before)
{
    EXPECT_EQ(result.signal, 0);
    EXPECT_EQ(result.exitCode, static_cast<int>(number));
    StopReport report;
    ASSERT_TRUE(parseStopReport(result.standardOutput, report)) << result.standardOutput;
    EXPECT_EQ(report.number, number);
    EXPECT_EQ(report.callerCount, 1);
    EXPECT_EQ(report.textBefore, before);
}

TEST_F(RealFault, AnOutputFileOnAFullDeviceStopsWith101AtItsFirstLine)
{
    // A device takes each line as it ends: the first listing line fails.
    RunResult result = runProgram(optionsFor(exampleInput, "/dev/full"));
    expectStop(result, 101, dialogueOverPipes("in.txt", "/dev/full") + "Reading in from in.txt: Smith 20 3.50\r\n\r\n");
    EXPECT_EQ(readFile(dir.file("in.txt")), exampleInput);
}

// Without a stack size limit the stop is the same: its caller walk does not
// depend on the limit.
TEST_F(RealFault, AnUnlimitedStackSizeStopsTheSameWay)
{
    RunOptions options = optionsFor(exampleInput, "/dev/full");
    options.unlimitedStack = true;
    RunResult result = runProgram(options);
    expectStop(result, 101, dialogueOverPipes("in.txt", "/dev/full") + "Reading in from in.txt: Smith 20 3.50\r\n\r\n");
}

TEST_F(RealFault, NoDescriptorLeftForTheOutputFileStopsWith4)
{
    // Descriptors 0, 1 and 2, and the input file's: the limit is reached.
    RunOptions options = optionsFor(exampleInput, "out.txt");
    options.openFileLimit = 4;
    RunResult result = runProgram(options);
    expectStop(result, 4, dialogueOverPipes("in.txt", "out.txt"));
    EXPECT_FALSE(fileExists(dir.file("out.txt")));
    EXPECT_EQ(readFile(dir.file("in.txt")), exampleInput);
}

// A long file whose names arrive in order, so that block k lists records 1 to k.
std::string recordName(int i)
{
    char name[16];
    std::snprintf(name, sizeof name, "S%03d", i);
    return name;
}

std::string longInput(int records)
{
    std::string bytes;
    for (int i = 1; i <= records; i++) bytes += recordName(i) + "\n20 1.5\n";
    return bytes;
}

std::string listingBlocks(int blocks)
{
    std::string text;
    for (int k = 1; k <= blocks; k++) {
        text += "Current contents of array: \r\n";
        for (int i = 1; i <= k; i++) text += recordName(i) + " 20 1.50\r\n";
        text += "\r\n";
    }
    return text;
}

std::string consoleOfRecords(int records)
{
    std::string text;
    for (int k = 1; k <= records; k++) {
        text += "Reading in from in.txt: " + recordName(k) + " 20 1.50\r\n\r\n";
        text += listingBlocks(k).substr(listingBlocks(k - 1).size());
    }
    return text;
}

TEST_F(RealFault, AStopInTheMiddleOfALongFileKeepsEveryBlockWrittenBefore)
{
    // Sixty blocks (many 256-byte pieces and a part in the buffer), then a
    // malformed GPA, then more records that are never read.
    std::string input = longInput(60) + "bad\n20 1,5\n" + longInput(30);
    RunResult result = runProgram(optionsFor(input, "out.txt"));
    expectStop(result, 106, dialogueOverPipes("in.txt", "out.txt") + consoleOfRecords(60));
    EXPECT_TRUE(readFile(dir.file("out.txt")) == listingBlocks(60));
}

TEST_F(RealFault, AnOutputFileAtTheFileSizeLimitStopsWith101AndKeepsAllItTook)
{
    // The limit strikes the output file in the middle of the run; standard
    // output is a pipe, which the limit does not touch.
    const long limit = 5000;
    RunOptions options = optionsFor(longInput(60), "out.txt");
    options.fileSizeLimit = limit;
    RunResult result = runProgram(options);
    EXPECT_EQ(result.signal, 0);
    EXPECT_EQ(result.exitCode, 101);
    StopReport report;
    ASSERT_TRUE(parseStopReport(result.standardOutput, report)) << result.standardOutput;
    EXPECT_EQ(report.number, 101u);
    std::string file = readFile(dir.file("out.txt"));
    EXPECT_EQ(file.size(), static_cast<size_t>(limit));
    EXPECT_TRUE(file == listingBlocks(60).substr(0, file.size())) << "the output file is no beginning of the listings";
    EXPECT_EQ(readFile(dir.file("in.txt")), longInput(60));
}

}  // namespace

}  // namespace TEST_FILE
