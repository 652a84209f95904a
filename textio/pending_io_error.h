#pragma once
// The one number of a failed stream operation that waits for the caller's
// check: 0 while nothing is pending. Stream operations set it; only the I/O
// check clears it. Its numbers are those of run_time_errors.h.

#include <cstdint>

#include "textio/run_time_errors.h"

extern "C" std::uint16_t pendingIoError;
