#pragma once
// The record loop: read a record, echo it, order the table, list the table to
// the output file and to the console; once for every record of the input.
//
// It runs in the program driver's own frame, so that a stop in it reports the
// same single caller level as a stop in the dialogue: every step here is a
// DRIVER_STEP, inlined into runProgram.

#include <cstdint>

#include "app/driver_step.h"
#include "app/student_table.h"
#include "extended/extended_real.h"
#include "runtime/range_check.h"
#include "textio/field_reader.h"
#include "textio/line_io.h"
#include "textio/number_write.h"
#include "textio/standard_streams.h"
#include "textio/text_stream.h"

constexpr int gpaDecimals = 2;
constexpr int gpaWidth = 3;

// The record just read, as the echo line shows it.
struct RecordJustRead {
    LineText name;  // the whole name line as read, capitalized
    std::int16_t age;
    double gpa;
};

inline StudentTable studentTable;
inline RecordJustRead recordJustRead;

DRIVER_STEP void capitalizeFirst(LineText& name)
{
    if (name.length > 0) name.bytes[0] = upperCaseLetter(name.bytes[0]);
}

// The GPA becomes a double here. An overflow stops the program in this step,
// before anything of the record is used.
DRIVER_STEP double storeAsDouble(extended::ExtendedReal value) { return value.toDouble(); }

DRIVER_STEP void writeBlank(TextStream& stream)
{
    writeChar(stream, ' ', 0);
    checkIo();
}

// The name, a blank, the age, a blank, the GPA with two decimals, a line end.
DRIVER_STEP void writeStudentLine(TextStream& stream, ByteView name, std::int16_t age, double gpa)
{
    sayText(stream, name);
    writeBlank(stream);
    writeInteger(stream, age, 0);
    checkIo();
    writeBlank(stream);
    writeReal(stream, extended::ExtendedReal::fromDouble(gpa), gpaDecimals, gpaWidth);
    checkIo();
    endLine(stream);
}

// Each field is read and checked in a step of its own, so that the address of
// a stop for a malformed field leads, through the inlined steps, to the line
// of readStudentRecord that reads that field.
DRIVER_STEP std::int32_t readCheckedInteger(TextStream& inputFile)
{
    std::int32_t value = readIntegerField(inputFile);
    checkIo();
    return value;
}

DRIVER_STEP extended::ExtendedReal readCheckedReal(TextStream& inputFile)
{
    extended::ExtendedReal value = readRealField(inputFile);
    checkIo();
    return value;
}

DRIVER_STEP void readStudentRecord(TextStream& inputFile)
{
    readLineText(inputFile, recordJustRead.name, lineTextCapacity);
    checkIo();
    std::int32_t age = readCheckedInteger(inputFile);
    if (age < INT16_MIN || age > INT16_MAX) stopOnRangeError();
    recordJustRead.age = static_cast<std::int16_t>(age);
    recordJustRead.gpa = storeAsDouble(readCheckedReal(inputFile));
    skipToNextLine(inputFile);
    checkIo();
}

DRIVER_STEP void writeEchoLine(const LineText& inputFileName)
{
    say(standardOutput, "Reading in from ");
    sayText(standardOutput, inputFileName.view());
    say(standardOutput, ": ");
    writeStudentLine(standardOutput, recordJustRead.name.view(), recordJustRead.age, recordJustRead.gpa);
    endLine(standardOutput);
}

DRIVER_STEP void writeListing(TextStream& stream, const StudentTable& table)
{
    say(stream, "Current contents of array: ");
    endLine(stream);
    int last = table.fillIndex;
    for (int i = 1; i <= last; i++) {
        const StudentRecord& record = table.slot(i);
        writeStudentLine(stream, record.lastName.view(), record.age, record.gpa);
    }
    endLine(stream);
}

DRIVER_STEP void processRecord(TextStream& inputFile, TextStream& outputFile, const LineText& inputFileName,
                               StudentTable& table)
{
    readStudentRecord(inputFile);
    capitalizeFirst(recordJustRead.name);
    storeRecord(table, recordJustRead.name.view(), recordJustRead.age, recordJustRead.gpa);
    writeEchoLine(inputFileName);
    orderingPass(table);
    writeListing(outputFile, table);
    writeListing(standardOutput, table);
}

// Before each record: the end-of-data test, then room in the table.
DRIVER_STEP void runRecordLoop(TextStream& inputFile, TextStream& outputFile, const LineText& inputFileName)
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
