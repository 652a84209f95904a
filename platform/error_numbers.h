#pragma once
// The platform's error numbers, as the streams know them, and the one mapping
// from errno to them.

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
    errorReadFault = 30,
    errorGeneralFailure = 31,
    errorSharingViolation = 32,
    errorDirectoryNotEmpty = 145,
    errorAlreadyExists = 183,
    errorInvalidParameter = 87,
    errorBrokenPipe = 109,
    errorDiskFull = 112,
    errorInvalidName = 123,
    errorCantResolveFileName = 1921,
};

// Maps an errno value to the platform error number. Never 0: an errno that
// has no closer meaning becomes errorGeneralFailure.
std::uint32_t errorNumberFromErrno(int errnoValue);
