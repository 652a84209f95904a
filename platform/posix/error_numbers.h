#pragma once
// The one mapping from errno to the platform's error numbers.

#include <cstdint>

#include "platform/error_numbers.h"

// Never 0: an errno that has no closer meaning becomes errorGeneralFailure.
std::uint32_t errorNumberFromErrno(int errnoValue);
