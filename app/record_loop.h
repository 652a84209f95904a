#pragma once
// The record loop: read a record, echo it, order the table, list the table to
// the output file and to the console; once for every record of the input.
//
// Everything here is inlined into the program driver, whose step it is: a stop
// in the loop reports the same single caller level as a stop in the driver.

#include <cstdint>

#include "app/student_table.h"
#include "runtime/check_io.h"
#include "runtime/range_check.h"
#include "textio/field_reader.h"
#include "textio/line_io.h"
#include "textio/number_write.h"
#include "textio/standard_streams.h"
#include "textio/text_stream.h"

#define RECORD_STEP [[gnu::always_inline]] inline

constexpr int nameLineCapacity = 255;
constexpr int gpaDecimals = 2;
constexpr int gpaWidth = 3;

struct RecordScratch {
    ShortText<nameLineCapacity> name;  // the whole name line as read
    std::int16_t age;
    double gpa;
};

extern StudentTable studentTable;
extern RecordScratch scratch;

RECORD_STEP void capitalizeFirst(ShortText<nameLineCapacity>& name)
{
    if (name.length > 0) name.bytes[0] = upperCaseLetter(name.bytes[0]);
}

// The GPA becomes a double here. An overflow of that store is reported by the
// x87 unit at its next instruction, so the wait follows at once and the stop
// comes before anything of the record is used.
RECORD_STEP double storeAsDouble(long double value)
{
    double stored = static_cast<double>(value);
    asm volatile("fwait" : : "m"(stored));
    return stored;
}

RECORD_STEP void readStudentRecord(TextStream& inputFile)
{
    readLineText(inputFile, scratch.name, nameLineCapacity);
    checkIo();
    std::int32_t age = readIntegerField(inputFile);
    checkIo();
    if (age < INT16_MIN || age > INT16_MAX) stopOnRangeError();
    scratch.age = static_cast<std::int16_t>(age);
    long double gpa = readRealField(inputFile);
    checkIo();
    scratch.gpa = storeAsDouble(gpa);
    skipToNextLine(inputFile);
    checkIo();
}

RECORD_STEP void writeGpa(TextStream& stream, double gpa)
{
    writeReal(stream, gpa, gpaDecimals, gpaWidth);
    checkIo();
}

RECORD_STEP void writeAge(TextStream& stream, std::int16_t age)
{
    writeInteger(stream, age, 0);
    checkIo();
}

RECORD_STEP void writeBlank(TextStream& stream)
{
    writeChar(stream, ' ', 0);
    checkIo();
}

RECORD_STEP void endLine(TextStream& stream)
{
    writeLineEnd(stream);
    checkIo();
}

RECORD_STEP void writeEchoLine(const ShortText<255>& inputFileName)
{
    writeCharArray(standardOutput, "Reading in from ", 0);
    checkIo();
    writeText(standardOutput, inputFileName.view(), 0);
    checkIo();
    writeCharArray(standardOutput, ": ", 0);
    checkIo();
    writeText(standardOutput, scratch.name.view(), 0);
    checkIo();
    writeBlank(standardOutput);
    writeAge(standardOutput, scratch.age);
    writeBlank(standardOutput);
    writeGpa(standardOutput, scratch.gpa);
    endLine(standardOutput);
    endLine(standardOutput);
}

RECORD_STEP void writeListing(TextStream& stream, const StudentTable& table)
{
    writeCharArray(stream, "Current contents of array: ", 0);
    checkIo();
    endLine(stream);
    int last = table.fillIndex;
    for (int i = 1; i <= last; i++) {
        const StudentRecord& record = table.slot(i);
        writeText(stream, record.lastName.view(), 0);
        checkIo();
        writeBlank(stream);
        writeAge(stream, record.age);
        writeBlank(stream);
        writeGpa(stream, record.gpa);
        endLine(stream);
    }
    endLine(stream);
}

RECORD_STEP void processRecord(TextStream& inputFile, TextStream& outputFile, const ShortText<255>& inputFileName,
                               StudentTable& table)
{
    readStudentRecord(inputFile);
    capitalizeFirst(scratch.name);
    storeRecord(table, scratch.name.view(), scratch.age, scratch.gpa);
    writeEchoLine(inputFileName);
    orderingPass(table);
    writeListing(outputFile, table);
    writeListing(standardOutput, table);
}

// Before each record: the end-of-data test, then room in the table.
RECORD_STEP void runRecordLoop(TextStream& inputFile, TextStream& outputFile, const ShortText<255>& inputFileName)
{
    studentTable.fillIndex = 1;
    for (;;) {
        bool ended = atEndOfData(inputFile);
        checkIo();
        if (ended) return;
        if (studentTable.fillIndex > studentTableCapacity) stopOnRangeError();
        processRecord(inputFile, outputFile, inputFileName, studentTable);
        studentTable.fillIndex++;
    }
}

#undef RECORD_STEP
