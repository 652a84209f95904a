#pragma once
// A buffered byte channel to a named file or to a standard handle. The buffer
// and the name live inside the object; nothing is allocated.

#include <cstdint>

#include "platform/handle.h"
#include "textio/short_text.h"

constexpr int streamBufferSize = 256;
constexpr int fileNameCapacity = 255;

enum class StreamState : std::uint8_t { unbound = 0, closed, reading, writing };

struct TextStream {
    char name[fileNameCapacity + 1];  // bound name, zero-terminated; empty for a standard handle
    StreamState state;
    PlatformHandle handle;
    std::uint8_t buffer[streamBufferSize];
    int position;   // reading: next unread byte; writing: bytes waiting
    int fillLevel;  // reading: valid bytes in buffer
    ShortText<3> lineEnd;
    bool flushAfterWrite;  // writing to a character device: hand over at every line end
    // A write-out handed over fewer bytes than were waiting (or one of another
    // stream on the same handle did, seen at a stop): whatever follows would
    // land behind a gap, so nothing more of this stream reaches its handle.
    bool writeOutFailed;
};

constexpr std::uint8_t endOfDataByte = 26;  // Ctrl-Z: the data ends where it stands
