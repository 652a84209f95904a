// Processor exceptions end to end: a GPA beyond the double range stops the
// program with 205, from the store in the driver or from inside the
// conversion; a GPA below it is stored as 0.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "support/input_file_test.h"

namespace TEST_FILE {

namespace {

const std::string smithEcho = "Reading in from in.txt: Smith 20 3.50\r\n\r\n";
const std::string smithListing = "Current contents of array: \r\nSmith 20 3.50\r\n\r\n";
const std::string adamsEcho = "Reading in from in.txt: Adams 22 2.80\r\n\r\n";
const std::string bothListing = "Current contents of array: \r\nAdams 22 2.80\r\nSmith 20 3.50\r\n\r\n";
const std::string twoRecords = "smith\n20 3.5\nadams\n22 2.8\n";

class ProcessorException : public InputFileTest {
protected:
    // A stop with 205 after the records before it were listed in full, on the
    // console and in the output file.
    StopReport expectOverflowStop(const RunResult& result, const std::string& listedBefore,
                                  const std::string& fileBefore)
    {
        StopReport report;
        EXPECT_EQ(result.signal, 0);
        EXPECT_EQ(result.exitCode, 205);
        EXPECT_TRUE(parseStopReport(result.standardOutput, report)) << result.standardOutput;
        EXPECT_EQ(report.number, 205u);
        EXPECT_EQ(report.repeatedAddress, report.errorAddress);
        EXPECT_EQ(report.textBefore, dialogueOverPipes("in.txt", "out.txt") + listedBefore);
        EXPECT_EQ(outputFile(), fileBefore);
        return report;
    }
};

// The store into the double overflows; the wait right after it reports the
// overflow in the driver's own frame, before anything of the record is echoed.
TEST_F(ProcessorException, GpaBeyondDoubleRangeStopsInTheDriver)
{
    StopReport report =
        expectOverflowStop(runWith(twoRecords + "jones\n21 1e400\nbrown\n23 3.1\n"),
                           smithEcho + smithListing + adamsEcho + bothListing, smithListing + bothListing);
    EXPECT_EQ(report.callerCount, 1);
}

TEST_F(ProcessorException, FirstRecordBeyondDoubleRangeLeavesAnEmptyOutputFile)
{
    StopReport report = expectOverflowStop(runWith("jones\n21 -1e400\n"), "", "");
    EXPECT_EQ(report.callerCount, 1);
}

struct ConversionCase {
    const char* gpa;
};

std::ostream& operator<<(std::ostream& out, const ConversionCase& c) { return out << c.gpa; }

class ConversionOverflow : public ProcessorException, public testing::WithParamInterface<ConversionCase> {};

// Beyond the extended range the conversion itself overflows: the report
// starts inside it and ends at the same driver line as a stop in the driver.
TEST_P(ConversionOverflow, StopsWith205FromInsideTheConversion)
{
    StopReport inDriver =
        expectOverflowStop(runWith("smith\n20 3.5\njones\n21 1e400\n"), smithEcho + smithListing, smithListing);
    ASSERT_EQ(inDriver.callerCount, 1);

    StopReport report = expectOverflowStop(runWith("smith\n20 3.5\njones\n21 " + std::string(GetParam().gpa) + "\n"),
                                           smithEcho + smithListing, smithListing);
    ASSERT_GT(report.callerCount, 1);
    EXPECT_EQ(report.callerAddresses[report.callerCount - 1], inDriver.callerAddresses[0]);
    EXPECT_NE(report.errorAddress, inDriver.errorAddress);
}

INSTANTIATE_TEST_SUITE_P(Gpas, ConversionOverflow,
                         testing::Values(ConversionCase{"1e4933"}, ConversionCase{"1.2e4932"},
                                         ConversionCase{"0e10000"}, ConversionCase{"1e99999x"}));

// Code addresses are fixed (no PIE; one static image on aarch64): a report is
// the same, byte for byte, on every run, its deepest stop included.
TEST_F(ProcessorException, TheReportIsTheSameOnEveryRun)
{
    const std::string input = "smith\n20 3.5\njones\n21 1e4933\n";
    RunResult first = runWith(input);
    StopReport report = expectOverflowStop(first, smithEcho + smithListing, smithListing);
    EXPECT_GT(report.callerCount, 1);
    RunResult again = runWith(input);
    EXPECT_EQ(again.exitCode, 205);
    EXPECT_EQ(again.standardOutput, first.standardOutput);
}

// Underflow is masked: the store gives 0 and the run goes on.
TEST_F(ProcessorException, GpaBelowDoubleRangeIsStoredAsZero)
{
    RunResult result = runWith("tiny\n20 1e-400\n");
    const std::string listing = "Current contents of array: \r\nTiny 20 0.00\r\n\r\n";
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.standardOutput, dialogueOverPipes("in.txt", "out.txt") +
                                         "Reading in from in.txt: Tiny 20 0.00\r\n\r\n" + listing +
                                         "END OF PROGRAM\r\n");
    EXPECT_EQ(outputFile(), listing);
}

}  // namespace

}  // namespace TEST_FILE
