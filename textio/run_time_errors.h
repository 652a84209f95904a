#pragma once
// The run-time error numbers: the number of a stop, shown in its report, and
// the exit code (the number modulo 256, 255 where that is 0: run_time_stop.cpp).
// The streams record the system's numbers (1 to 1921, mapped by
// mapSystemError; a number no row names passes through as it is) and their
// own (101 to 106) in pendingIoError; the run time stops with 200 to 255
// itself. Each name is a row of doc/data/run-time-errors.tsv, the one table of
// them with their meanings and the system numbers that lead to them, and
// tests/textio/run_time_error_table_test.cpp holds the two against each other.

#include <cstdint>

enum RunTimeError : std::uint16_t {
    // Platform failures of an open or a read, as mapSystemError gives them.
    invalidFunctionError = 1,  // Windows alone (Wine refuses a read of a closed standard input)
    fileNotFoundError = 2,
    pathNotFoundError = 3,
    tooManyOpenFilesError = 4,
    accessDeniedError = 5,
    invalidHandleError = 6,
    notEnoughMemoryError = 8,
    invalidParameterError = 87,
    brokenPipeError = 109,
    diskFullError = 112,
    invalidNameError = 123,
    writeProtectedError = 150,  // the first of the media errors, 150 to 162
    notReadyError = 152,
    generalFailureError = 162,  // the last of the media errors
    nameCannotBeResolvedError = 1921,

    // The codes the streams store themselves.
    writeFailedError = 101,        // a write-out handed over fewer bytes than were waiting
    streamNotBoundError = 102,     // open of a stream never bound to a name
    streamNotOpenError = 103,      // an operation that needs an open stream
    notOpenForReadingError = 104,  // reading from a stream open for writing
    notOpenForWritingError = 105,  // writing to a stream open for reading
    invalidNumberError = 106,      // a numeric field is not a valid number

    // Processor exceptions and the run time's own checks.
    divisionByZeroError = 200,
    rangeCheckError = 201,  // also a value outside what the program can hold
    stackOverflowError = 202,
    floatingPointOverflowError = 205,
    floatingPointUnderflowError = 206,
    invalidFloatingPointOperationError = 207,
    arithmeticOverflowError = 215,
    accessViolationError = 216,
    severeExceptionError = 217,  // control-C exit, or any other code of error severity
    privilegedInstructionError = 218,
    unknownExceptionError = 255,
};
