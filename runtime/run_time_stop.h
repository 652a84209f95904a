#pragma once
// The recorded run-time error, the exit code, and the end of the process.

#include <cstdint>

#include "platform/caller_walk.h"

extern std::uint16_t recordedErrorNumber;
extern std::uintptr_t recordedErrorAddress;  // 0: no error recorded
extern CallFrame recordedErrorFrame;  // the level at which the caller walk starts
extern std::uint32_t processExitCode;

// Records the error and stops the program. Nothing is unwound.
extern "C" [[noreturn]] void stopWithError(std::uint16_t number, std::uintptr_t errorAddress,
                                           const CallFrame& errorFrame);
[[noreturn]] void stopProgram(std::uint16_t number);

// The end sequence of every run: the report when an error is recorded, the
// write-out of the standard streams, the exit.
[[noreturn]] void endProgram();
[[noreturn]] void exitProcess(std::uint32_t exitCode);
