#include "runtime/recorded_error.h"

std::uint16_t recordedErrorNumber = 0;
std::uintptr_t recordedErrorAddress = 0;
std::uintptr_t recordedErrorFrame = 0;
std::uint32_t processExitCode = 0;
