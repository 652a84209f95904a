// The record loop end to end, over pipes: echo lines, listings in the output
// file and on the console, and the stops that bad records cause.

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "support/example_data.h"
#include "support/input_file_test.h"
#include "support/text_difference.h"

namespace TEST_FILE {

namespace {

// Runs the program on small input files and compares its console text, output file and exit code
// with what a model in this file predicts. A test lists its records as Student values, which are
// turned into input bytes and, separately, into the expected texts, so the model never reads the
// input itself. Runs that finish must match up to the closing line, while runs that stop must
// match up to the report and leave the listings of the records before. The typed input may differ
// from the model's values, as when $1F is typed and 31 expected.
struct Student {
    std::string name;  // as typed
    std::string age;
    std::string gpa;  // with two decimals, as listed
};

// Only the bytes a to z change, so \xe9 and digits stay as they are. An empty name is returned
// unchanged.
std::string capitalized(std::string name)
{
    if (!name.empty() && name[0] >= 'a' && name[0] <= 'z') name[0] = static_cast<char>(name[0] - 32);
    return name;
}

// What the program must write for well-formed records, from a model of its
// own: the table is kept stably sorted by the first 20 bytes of the names.
struct Expected {
    std::string console;
    std::string outputFile;
};

Expected expectedFor(const std::vector<Student>& students, const std::string& inputName)
{
    Expected expected;
    std::vector<Student> table;
    for (const Student& s : students) {
        // The cut comes after capitalizing and touches only the table: the echo line below shows
        // the full name. Both long names in the test become "A name that is much ", which makes
        // them equal for sorting.
        Student stored{capitalized(s.name).substr(0, 20), s.age, s.gpa};
        expected.console +=
            "Reading in from " + inputName + ": " + capitalized(s.name) + " " + s.age + " " + s.gpa + "\r\n\r\n";
        // upper_bound gives the place after equal names, so records with the same name stay in
        // arrival order. The comparison takes bytes as unsigned: "McDonald" goes before
        // "Mcdonald", and a name starting with \xe9 goes after the ASCII ones.
        auto place = std::upper_bound(table.begin(), table.end(), stored,
                                      [](const Student& a, const Student& b) { return a.name < b.name; });
        table.insert(place, stored);
        // The whole table is listed again after each record, so 100 records give 100 blocks with
        // 5050 rows in total.
        std::string block = "Current contents of array: \r\n";
        for (const Student& t : table) block += t.name + " " + t.age + " " + t.gpa + "\r\n";
        block += "\r\n";
        expected.outputFile += block;
        expected.console += block;
    }
    return expected;
}

std::string inputFileOf(const std::vector<Student>& students)
{
    std::string bytes;
    for (const Student& s : students) bytes += s.name + "\n" + s.age + " " + s.gpa + "\n";
    return bytes;
}

class RecordLoop : public InputFileTest {
protected:
    void expectNormalRun(const std::vector<Student>& students, const std::string& inputBytes)
    {
        RunResult result = runWith(inputBytes);
        Expected expected = expectedFor(students, "in.txt");
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_TRUE(
            sameLines(dialogueOverPipes("in.txt", "out.txt") + expected.console + endLine, result.standardOutput));
        EXPECT_TRUE(sameLines(expected.outputFile, outputFile()));
    }

    // A stop in the loop: the console up to the stop, the report with one
    // caller line, and the output file with every block written before.
    void expectStop(const RunResult& result, unsigned number, const std::vector<Student>& before)
    {
        // The record that causes the stop must not be in this list. If the program echoed part of
        // it, the text before the report would no longer match.
        Expected expected = expectedFor(before, "in.txt");
        EXPECT_EQ(result.exitCode, static_cast<int>(number));
        StopReport report;
        // A failed ASSERT leaves only this helper, not the calling test. It keeps the checks below
        // from using a report that was not parsed.
        ASSERT_TRUE(parseStopReport(result.standardOutput, report)) << "no report at the end:\n"
                                                                    << lastLines(result.standardOutput);
        EXPECT_EQ(report.number, number);
        EXPECT_EQ(report.callerCount, 1);
        EXPECT_TRUE(sameLines(dialogueOverPipes("in.txt", "out.txt") + expected.console, report.textBefore));
        EXPECT_TRUE(sameLines(expected.outputFile, outputFile()));
    }
};

TEST_F(RecordLoop, TheExampleByteForByte)
{
    RunResult result = runWith(exampleInput);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_TRUE(sameLines(dialogueOverPipes("in.txt", "out.txt") + exampleRecordLoopConsole("in.txt") + endLine,
                          result.standardOutput));
    EXPECT_TRUE(sameLines(exampleOutputFile, outputFile()));
}

TEST_F(RecordLoop, NamesAreCapitalizedOnlyInTheirFirstLetterAndCutTo20InTheTable)
{
    std::vector<Student> students = {
        {"mcdonald", "30", "3.10"},
        {"McDonald", "31", "3.20"},
        {"1abc", "5", "0.50"},
        {"\xe9t\xe9", "40", "4.00"},
        {"a name that is much longer than twenty bytes", "22", "2.00"},
        {"a name that is much longer than twenty too", "23", "2.50"},
        {" leading blank", "18", "1.75"},
        {"smith", "-7", "-1.00"},
        {"smith", "8", "0.00"},
    };
    expectNormalRun(students, inputFileOf(students));
}

TEST_F(RecordLoop, AnEmptyNameLineGivesARecordWithAnEmptyName)
{
    std::vector<Student> students = {{"jones", "19", "3.25"}, {"", "20", "3.50"}, {"", "21", "1.00"}};
    expectNormalRun(students, inputFileOf(students));
    // Checks the order without the model: the two empty names sort before Jones and keep their
    // arrival order. Their rows start with the blank that follows the name.
    EXPECT_NE(outputFile().find("\r\n 20 3.50\r\n 21 1.00\r\nJones"), std::string::npos);
}

TEST_F(RecordLoop, FieldsOnSeparateLinesAndTrailingTextAreReadTheSame)
{
    std::vector<Student> students = {{"smith", "20", "3.50"}, {"jones", "19", "3.25"}};
    // Blank lines and white space before a number are skipped, the text after the GPA is dropped,
    // and the last record needs no line end.
    expectNormalRun(students, "smith\n\n  20\n\t3.5 honours student\njones\n19\n3.25");
}

TEST_F(RecordLoop, AgesAtTheEdgesOfTheRangeAreKept)
{
    std::vector<Student> students = {{"low", "-32768", "1.00"}, {"high", "32767", "2.00"}, {"hex", "31", "3.00"}};
    expectNormalRun({students[0], students[1], students[2]}, "low\n-32768 1\nhigh\n32767 2\nhex\n$1F 3\n");
}

TEST_F(RecordLoop, ALineEndAfterTheLastAgeGivesAGpaOfZero)
{
    // The line end after 20 makes the difference: the same data cut off right after 20 stops with
    // 106, as badRecords shows.
    std::vector<Student> students = {{"smith", "20", "0.00"}};
    expectNormalRun(students, "smith\n20\n");
}

TEST_F(RecordLoop, AGpaBelowTheSmallestDoubleIsZero)
{
    std::vector<Student> students = {{"tiny", "20", "0.00"}, {"minus", "21", "-0.00"}};
    expectNormalRun(students, "tiny\n20 1e-400\nminus\n21 -1e-400\n");
}

TEST_F(RecordLoop, GpaDigitsAreRoundedHalfUpOnTheDoubleValue)
{
    // The nearest double to 2.675 lies just below it and gives 2.67, while the one to 8.675 lies
    // just above and gives 8.68. With 9.999 the carry runs into a new leading digit.
    std::vector<Student> students = {{"a", "1", "2.67"}, {"b", "2", "8.68"},  {"c", "3", "0.12"},
                                     {"d", "4", "0.63"}, {"e", "5", "10.00"}, {"f", "6", "100.00"}};
    expectNormalRun(students, "a\n1 2.675\nb\n2 8.675\nc\n3 0.125\nd\n4 0.625\ne\n5 9.999\nf\n6 99.995\n");
}

TEST_F(RecordLoop, AnEmptyLineAfterTheLastRecordStopsWith106AndKeepsTheListings)
{
    // The extra line end reads as an empty name, and the data then ends where an age is needed.
    RunResult result = runWith(exampleInput + "\n");
    expectStop(result, 106, {{"smith", "20", "3.50"}, {"Jones", "19", "3.25"}, {"adams", "22", "2.80"}});
}

// With an empty output name the listings go to standard output through a
// stream of their own. At a stop, what that stream still holds is handed over
// first, then the console's remaining bytes, then the report; over a pipe the
// console has handed over only its first 256 bytes before.
TEST_F(RecordLoop, AStopWithAnEmptyOutputNameHandsTheListingOverBeforeTheConsoleRest)
{
    writeFile(dir.file("in.txt"), "smith\n20 3.5\njones\nabc\n");
    RunOptions options;
    options.workingDirectory = dir.path();
    options.standardInput = "in.txt\n\n";
    RunResult result = runProgram(options);
    const std::string block = "Current contents of array: \r\nSmith 20 3.50\r\n\r\n";
    std::string console = dialogueOverPipes("in.txt", "") + "Reading in from in.txt: Smith 20 3.50\r\n\r\n" + block;
    // The split at byte 256 needs a longer console text, and below 512 bytes only one such portion
    // has been handed over before the stop.
    ASSERT_GT(console.size(), 256u);
    ASSERT_LT(console.size(), 512u);
    EXPECT_EQ(result.exitCode, 106);
    StopReport report;
    ASSERT_TRUE(parseStopReport(result.standardOutput, report)) << result.standardOutput;
    EXPECT_EQ(report.number, 106u);
    EXPECT_EQ(report.textBefore, console.substr(0, 256) + block + console.substr(256));
}

struct BadRecord {
    const char* what;
    std::string lastRecord;
    unsigned number;
};

// WithParamInterface adds only the parameter; TestWithParam would bring in a second testing::Test
// base beside the one from RecordLoop.
class BadLastRecord : public RecordLoop, public ::testing::WithParamInterface<BadRecord> {};

TEST_P(BadLastRecord, StopsBeforeAnythingOfItIsEchoed)
{
    RunResult result = runWith("jones\n19 3.25\n" + GetParam().lastRecord);
    expectStop(result, GetParam().number, {{"jones", "19", "3.25"}});
}

// Text that is no number gives 106, and a number outside -32768 to 32767 gives 201. 2147483648 no
// longer fits a signed 32-bit integer and counts as the first kind. Without the range check 65556
// would pass as 65556 - 65536 = 20.
const BadRecord badRecords[] = {
    {"age that is not a number", "smith\nabc 3.5\n", 106},  {"age with a decimal point", "smith\n20.5 3.5\n", 106},
    {"GPA that is not a number", "smith\n20 3,5\n", 106},   {"numbers on the name line", "smith 20 3.5\n", 106},
    {"data ends after the name", "smith\n", 106},           {"data ends right after the age", "smith\n20", 106},
    {"age above the range", "smith\n40000 3.5\n", 201},     {"age 65556 would wrap to 20", "smith\n65556 3.5\n", 201},
    {"age below the range", "smith\n-32769 3.5\n", 201},    {"age in hex above the range", "smith\n$FFFF 3.5\n", 201},
    {"age beyond 32 bits", "smith\n2147483648 3.5\n", 106},
};

INSTANTIATE_TEST_SUITE_P(Table, BadLastRecord, ::testing::ValuesIn(badRecords),
                         [](const ::testing::TestParamInfo<BadRecord>& info) { return testNameOf(info.param.what); });

TEST_F(RecordLoop, ANameLineOver255BytesLeavesItsRestForTheAge)
{
    // The name takes 255 bytes, so the 42 on the same line is read as the age.
    std::string name(255, 'w');
    expectNormalRun({{name, "42", "3.50"}}, name + "42\n3.5\n");
}

TEST_F(RecordLoop, ANameLineOver255BytesWithTextAfterStopsWith106)
{
    // The 45 bytes left of the 300 are read as the age and are no number.
    RunResult result = runWith("jones\n19 3.25\n" + std::string(300, 'w') + "\n20 3.5\n");
    expectStop(result, 106, {{"jones", "19", "3.25"}});
}

std::vector<Student> manyStudents(int count)
{
    std::vector<Student> students;
    for (int i = 0; i < count; i++) {
        // 101 is prime, so the keys differ for i from 0 to 100, and key % 60 then makes names
        // repeat. For i = 2 the key is 74, which gives student14, age 20 and GPA 2.12. Adding 10
        // keeps the decimals at two digits, as the listing prints them.
        int key = (i * 37) % 101;  // arrival order differs from name order; some names repeat
        std::string name = "student" + std::to_string(key % 60);
        students.push_back(
            {name, std::to_string(18 + i % 50), std::to_string(i % 5) + "." + std::to_string(10 + i % 90)});
    }
    return students;
}

TEST_F(RecordLoop, AHundredRecordsFillTheTable)
{
    std::vector<Student> students = manyStudents(100);
    expectNormalRun(students, inputFileOf(students));
}

TEST_F(RecordLoop, A101stRecordStopsWith201AndTheListingsSoFarAreKept)
{
    std::vector<Student> students = manyStudents(101);
    RunResult result = runWith(inputFileOf(students));
    // Dropped only after the input was built: the program gets 101 records, but listings are
    // expected for 100.
    students.pop_back();
    expectStop(result, 201, students);
}

TEST_F(RecordLoop, AnyDataAfterAHundredRecordsStopsWith201BeforeItIsRead)
{
    std::vector<Student> students = manyStudents(100);
    // The same extra line end stops with 106 after three records. Here the full table is noticed
    // first, so the number is 201.
    RunResult result = runWith(inputFileOf(students) + "\n");
    expectStop(result, 201, students);
}

TEST_F(RecordLoop, AHundredRecordsThenCtrlZEndNormally)
{
    std::vector<Student> students = manyStudents(100);
    // Byte 0x1A ends the data, so the text after it does not count as a 101st record. The literal
    // is split because a hex escape takes in any hex digits that follow it.
    expectNormalRun(students, inputFileOf(students) +
                                  "\x1a"
                                  "more text");
}

}  // namespace

}  // namespace TEST_FILE
