#pragma once
// The translation of a platform error number into the number a stream records
// in pendingIoError.

#include <cstdint>

std::uint16_t mapSystemError(std::uint32_t platformError);
