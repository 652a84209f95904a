// One whole record step on a table of 100: read the 100th record, store it,
// order the table, echo it and list the table to the output file and to the
// console. Measured against the I/O floor of the same step: the same bytes
// put into the same two streams, which write out every full 256-byte buffer.
// The step's bytes are checked against an independent text before timing.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

// The record step as the program driver runs it: its steps inlined into
// the caller.
#include "app/record_loop.h"
#include "ratio_report.h"
#include "textio/pending_io_error.h"
#include "textio/stream_buffer.h"
#include "textio/stream_lifecycle.h"

namespace {

constexpr int tableSize = studentTableCapacity;  // 100

struct Record {
    std::string name;  // as in the input file
    int age;
    std::string gpaToken;
    double gpa;
};

std::vector<Record> makeRecords()
{
    const char* names[] = {"smith", "jones",  "adams",   "brown",   "taylor", "wilson", "davies",
                           "evans", "thomas", "johnson", "roberts", "walker", "wright"};
    std::mt19937_64 random(100);
    std::vector<Record> records;
    for (int i = 0; i < tableSize; i++) {
        Record r;
        r.name = std::string(names[random() % 13]) + std::to_string(i);
        r.age = 17 + static_cast<int>(random() % 50);
        int hundredths = static_cast<int>(random() % 401);
        char token[16];
        std::snprintf(token, sizeof token, "%d.%02d", hundredths / 100, hundredths % 100);
        r.gpaToken = token;
        r.gpa = std::strtod(token, nullptr);
        records.push_back(r);
    }
    return records;
}

ByteView viewOf(const std::string& text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), static_cast<int>(text.size())};
}

std::string storedName(const std::string& name)
{
    std::string stored = name.substr(0, lastNameCapacity);
    if (!stored.empty() && stored[0] >= 'a' && stored[0] <= 'z') stored[0] = static_cast<char>(stored[0] - 32);
    return stored;
}

std::string lineOf(const std::string& name, int age, double gpa)
{
    char numbers[64];
    std::snprintf(numbers, sizeof numbers, " %d %.2f\r\n", age, gpa);
    return name + numbers;
}

const std::string inputFileNameText = "records.txt";

// What the step writes, worked out without the program's code: the echo line
// and the listing of all 100 records in byte order of their stored names
// (all names differ).
struct StepText {
    std::string console;
    std::string file;
};

StepText expectedStep(const std::vector<Record>& records)
{
    std::vector<Record> sorted = records;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Record& a, const Record& b) { return storedName(a.name) < storedName(b.name); });
    std::string listing = "Current contents of array: \r\n";
    for (const Record& r : sorted) listing += lineOf(storedName(r.name), r.age, r.gpa);
    listing += "\r\n";
    const Record& last = records.back();
    std::string echo = "Reading in from " + inputFileNameText + ": " + storedName(last.name) +
                       lineOf("", last.age, last.gpa).substr(0) + "\r\n";
    return {echo + listing, listing};
}

struct Fixture {
    TextStream inputFile;
    TextStream outputFile;
    ShortText<255> inputFileName;
    StudentTable filledTable;  // the first 99 records, ordered
    std::string recordText;    // the 100th record, then one byte that stays unread
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

void openOn(TextStream& stream, const std::string& name, bool writing)
{
    bindName(stream, viewOf(name));
    if (writing)
        openForWriting(stream);
    else
        openForReading(stream);
    // A character device would hand over every line; the program's output
    // file and a redirected console hand over whole 256-byte buffers.
    stream.flushAfterWrite = false;
    if (pendingIoError != 0) failCheck("cannot open " + name);
}

void setUp(const std::vector<Record>& records)
{
    Fixture& f = fixture();
    assignShortText(255, viewOf(inputFileNameText), f.inputFileName);
    studentTable.fillIndex = 1;
    for (int i = 0; i + 1 < tableSize; i++) {
        ShortText<255> name;
        assignShortText(255, viewOf(storedName(records[i].name)), name);
        storeRecord(studentTable, name.view(), static_cast<std::int16_t>(records[i].age), records[i].gpa);
        orderingPass(studentTable);
        studentTable.fillIndex++;
    }
    f.filledTable = studentTable;
    const Record& last = records.back();
    f.recordText = last.name + "\r\n" + std::to_string(last.age) + " " + last.gpaToken + "\r\nx";
    openOn(f.inputFile, "/dev/null", false);
}

// Puts the 100th record into the input buffer and the 99 records back into
// the table, as they stand before the step.
void prepareStep()
{
    Fixture& f = fixture();
    std::memcpy(f.inputFile.buffer, f.recordText.data(), f.recordText.size());
    f.inputFile.position = 0;
    f.inputFile.fillLevel = static_cast<int>(f.recordText.size());
    studentTable = f.filledTable;
}

void runStep()
{
    Fixture& f = fixture();
    processRecord(f.inputFile, f.outputFile, f.inputFileName, studentTable);
}

std::string readWhole(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// One step into two temporary files, compared with the expected text; the
// streams are then opened on /dev/null for the timing.
StepText checkStep(const std::vector<Record>& records)
{
    Fixture& f = fixture();
    char folder[] = "/tmp/record-step-XXXXXX";
    if (mkdtemp(folder) == nullptr) failCheck("no temporary folder");
    std::string consolePath = std::string(folder) + "/console.txt";
    std::string filePath = std::string(folder) + "/output.txt";
    openOn(standardOutput, consolePath, true);
    openOn(f.outputFile, filePath, true);
    prepareStep();
    runStep();
    closeStream(standardOutput);
    closeStream(f.outputFile);
    if (pendingIoError != 0) failCheck("the step stored an error");
    StepText actual{readWhole(consolePath), readWhole(filePath)};
    std::remove(consolePath.c_str());
    std::remove(filePath.c_str());
    std::remove(folder);

    StepText expected = expectedStep(records);
    if (actual.console != expected.console) failCheck("the console text of the step differs:\n" + actual.console);
    if (actual.file != expected.file) failCheck("the output file text of the step differs:\n" + actual.file);
    std::fprintf(stderr, "record step: %zu console bytes and %zu file bytes as expected\n", actual.console.size(),
                 actual.file.size());

    openOn(standardOutput, "/dev/null", true);
    openOn(f.outputFile, "/dev/null", true);
    return actual;
}

StepText& stepBytes()
{
    static StepText bytes;
    return bytes;
}

void BM_recordStep(benchmark::State& state)
{
    for (auto _ : state) {
        prepareStep();
        runStep();
    }
    if (pendingIoError != 0) state.SkipWithError("an I/O error is pending");
}

// The floor of the step: its bytes into the same streams, and the same
// preparation of the input buffer and the table.
void BM_recordStepFloor(benchmark::State& state)
{
    Fixture& f = fixture();
    const StepText& bytes = stepBytes();
    for (auto _ : state) {
        prepareStep();
        putBytes(f.outputFile, reinterpret_cast<const std::uint8_t*>(bytes.file.data()),
                 static_cast<std::int32_t>(bytes.file.size()));
        putBytes(standardOutput, reinterpret_cast<const std::uint8_t*>(bytes.console.data()),
                 static_cast<std::int32_t>(bytes.console.size()));
    }
    if (pendingIoError != 0) state.SkipWithError("an I/O error is pending");
}

BENCHMARK(BM_recordStep);
BENCHMARK(BM_recordStepFloor);

}  // namespace

int main(int argc, char** argv)
{
    std::vector<Record> records = makeRecords();
    setUp(records);
    stepBytes() = checkStep(records);
    return runWithRatios(argc, argv, {{"BM_recordStep", "BM_recordStepFloor"}});
}
