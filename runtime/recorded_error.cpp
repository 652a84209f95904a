/*
 * Shared state of a stop, starting as no error and exit code 0.
 */
#include "runtime/recorded_error.h"

std::uint16_t recordedErrorNumber = 0;
CallFrame recordedErrorFrame = {0, 0, 0};
std::uint32_t processExitCode = 0;
