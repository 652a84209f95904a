#pragma once
// The one number of a failed stream operation that waits for the caller's
// check: 0 while nothing is pending. Stream operations set it; only the I/O
// check clears it.

#include <cstdint>

extern "C" std::uint16_t pendingIoError;

// Codes that the streams store themselves (the platform's numbers pass
// through mapSystemError).
enum : std::uint16_t {
    ioWriteIncomplete = 101,   // a write-out handed over fewer bytes than were waiting
    ioNotBound = 102,          // open of a stream never bound to a name
    ioNotOpen = 103,           // operation that needs an open stream
    ioNotOpenForReading = 104, // reading from a stream open for writing
    ioNotOpenForWriting = 105, // writing to a stream open for reading
    ioMalformedField = 106,    // a numeric field is not a valid number
};
