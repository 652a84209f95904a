#pragma once
// Recording a run-time error, and the end of the process.

#include <cstdint>

#include "runtime/recorded_error.h"

// Records the error and stops the program. Nothing is unwound. The level's
// instruction address is the error address, and the report's caller walk
// starts at the level.
extern "C" [[noreturn]] void stopWithError(std::uint16_t number, const CallFrame& errorLevel);
[[noreturn]] void stopProgram(std::uint16_t number);

// The end sequence of every run: the report when an error is recorded, the
// write-out of the standard streams, the exit. At a normal end a failed
// write-out of standard output stops the program with 101 and its report.
[[noreturn]] void endProgram();
[[noreturn]] void exitProcess(std::uint32_t exitCode);
