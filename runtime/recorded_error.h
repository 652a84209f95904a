#pragma once
// The run-time error a stop records, and the exit code of the run.

#include <cstdint>

#include "platform/caller_walk.h"

extern std::uint16_t recordedErrorNumber;
extern std::uintptr_t recordedErrorAddress;  // 0: no error recorded
extern CallFrame recordedErrorFrame;  // the level at which the caller walk starts
extern std::uint32_t processExitCode;
