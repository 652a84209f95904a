#pragma once
// The platform's error numbers, as the streams know them: the numbers that
// GetLastError gives on Windows, and what the POSIX layer maps errno to.

#include <cstdint>

enum : std::uint32_t {
    errorSuccess = 0,
    errorFileNotFound = 2,
    errorPathNotFound = 3,
    errorTooManyOpenFiles = 4,
    errorAccessDenied = 5,
    errorInvalidHandle = 6,
    errorNotEnoughMemory = 8,
    errorWriteProtect = 19,
    errorNotReady = 21,
    errorWriteFault = 29,
    errorGeneralFailure = 31,
    errorSharingViolation = 32,
    errorInvalidParameter = 87,
    errorBrokenPipe = 109,
    errorDiskFull = 112,
    errorInvalidName = 123,
    errorDirectoryNotEmpty = 145,
    errorAlreadyExists = 183,
    errorCantResolveFileName = 1921,
};
