#pragma once
// Moving bytes between a handle and memory.

#include <cstdint>

#include "platform/handle.h"

struct TransferResult {
    int count;            // bytes moved
    std::uint32_t error;  // 0 on success
};

// Reads up to capacity bytes; a count of 0 without an error is the end of the
// data. The platform layer decides what ends the data (a file read to its end,
// a pipe whose writer has gone); every other failure comes back as its error
// number, for the caller to report.
TransferResult readHandle(PlatformHandle handle, std::uint8_t* buffer, int capacity);

// Hands over every byte or fails; the count says how many went before the failure.
TransferResult writeHandle(PlatformHandle handle, const std::uint8_t* bytes, int count);
