// The table of run-time errors (doc/data/run-time-errors.tsv) against the
// code: every number the code names is a row of the table under the same
// name, every row is a number the code names, and the Windows numbers each row
// lists are those that the streams' mapping turns into it (the errno values:
// posix/run_time_error_errno_test.cpp).

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

#include "support/run_time_error_table.h"
#include "textio/map_system_error.h"
#include "textio/run_time_errors.h"

// A name of the enumeration left out of the switch below is an error, so a
// number added to the code alone fails to build here (for this file alone:
// the test program's files are compiled as one unit).
#pragma GCC diagnostic push
#pragma GCC diagnostic error "-Wswitch"

namespace TEST_FILE {

namespace {

// The code's name of a run-time error number; null for a number it does not
// name.
const char* nameInTheCode(std::uint32_t number)
{
    switch (static_cast<RunTimeError>(number)) {
    case invalidFunctionError: return "invalidFunctionError";
    case fileNotFoundError: return "fileNotFoundError";
    case pathNotFoundError: return "pathNotFoundError";
    case tooManyOpenFilesError: return "tooManyOpenFilesError";
    case accessDeniedError: return "accessDeniedError";
    case invalidHandleError: return "invalidHandleError";
    case notEnoughMemoryError: return "notEnoughMemoryError";
    case invalidParameterError: return "invalidParameterError";
    case brokenPipeError: return "brokenPipeError";
    case diskFullError: return "diskFullError";
    case invalidNameError: return "invalidNameError";
    case writeProtectedError: return "writeProtectedError";
    case notReadyError: return "notReadyError";
    case generalFailureError: return "generalFailureError";
    case nameCannotBeResolvedError: return "nameCannotBeResolvedError";
    case writeFailedError: return "writeFailedError";
    case streamNotBoundError: return "streamNotBoundError";
    case streamNotOpenError: return "streamNotOpenError";
    case notOpenForReadingError: return "notOpenForReadingError";
    case notOpenForWritingError: return "notOpenForWritingError";
    case invalidNumberError: return "invalidNumberError";
    case divisionByZeroError: return "divisionByZeroError";
    case rangeCheckError: return "rangeCheckError";
    case stackOverflowError: return "stackOverflowError";
    case floatingPointOverflowError: return "floatingPointOverflowError";
    case floatingPointUnderflowError: return "floatingPointUnderflowError";
    case invalidFloatingPointOperationError: return "invalidFloatingPointOperationError";
    case arithmeticOverflowError: return "arithmeticOverflowError";
    case accessViolationError: return "accessViolationError";
    case severeExceptionError: return "severeExceptionError";
    case privilegedInstructionError: return "privilegedInstructionError";
    case unknownExceptionError: return "unknownExceptionError";
    }
    return nullptr;
}

// The rows by number.
std::map<int, RunTimeErrorRow> rowsByNumber()
{
    std::map<int, RunTimeErrorRow> rows;
    for (const RunTimeErrorRow& row : runTimeErrorTable()) rows.emplace(row.number, row);
    return rows;
}

}  // namespace

TEST(RunTimeErrorTable, EveryNumberTheCodeNamesIsARowUnderItsName)
{
    std::map<int, RunTimeErrorRow> rows = rowsByNumber();
    ASSERT_FALSE(rows.empty()) << "doc/data/run-time-errors.tsv could not be read";
    for (std::uint32_t number = 0; number <= 0xFFFF; number++) {
        const char* name = nameInTheCode(number);
        if (name == nullptr) continue;
        auto row = rows.find(static_cast<int>(number));
        ASSERT_NE(row, rows.end()) << "the code names " << number << " (" << name << "), the table has no row for it";
        EXPECT_EQ(row->second.name, name) << "row " << number;
    }
}

TEST(RunTimeErrorTable, EveryRowIsANumberTheCodeNames)
{
    std::vector<RunTimeErrorRow> table = runTimeErrorTable();
    ASSERT_FALSE(table.empty()) << "doc/data/run-time-errors.tsv could not be read";
    for (const RunTimeErrorRow& row : table) {
        ASSERT_GE(row.number, 0) << "a row without a number: " << row.meaning;
        const char* name = nameInTheCode(static_cast<std::uint32_t>(row.number));
        EXPECT_NE(name, nullptr) << "the table lists " << row.number << " (" << row.meaning
                                 << "), which the code never gives";
    }
}

TEST(RunTimeErrorTable, TheWindowsNumbersOfARowLeadToIt)
{
    for (const RunTimeErrorRow& row : runTimeErrorTable())
        for (const std::string& windowsNumber : row.windowsNumbers)
            EXPECT_EQ(mapSystemError(static_cast<std::uint32_t>(std::stoul(windowsNumber))), row.number)
                << "Windows " << windowsNumber << " in row " << row.number;
}

}  // namespace TEST_FILE

#pragma GCC diagnostic pop
