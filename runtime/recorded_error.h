#pragma once
// The run-time error a stop records, and the exit code of the run.

#include <cstdint>

#include "platform/caller_walk.h"

extern std::uint16_t recordedErrorNumber;
// The level of the error: its instruction address is the error address (0: no
// error recorded), and the report's caller walk starts at it.
extern CallFrame recordedErrorFrame;
extern std::uint32_t processExitCode;
