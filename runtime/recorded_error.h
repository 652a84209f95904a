#pragma once
// The run-time error a stop records, and the exit code of the run.

#include <cstdint>

extern std::uint16_t recordedErrorNumber;
extern std::uintptr_t recordedErrorAddress;  // 0: no error recorded
extern std::uintptr_t recordedErrorFrame;
extern std::uint32_t processExitCode;
