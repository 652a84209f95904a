#pragma once
// A buffered byte channel to a named file or to a standard handle. The buffer
// and the name live inside the object; nothing is allocated.

#include <cstdint>

#include "platform/handle.h"
#include "textio/byte_copy.h"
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
};

constexpr std::uint8_t endOfDataByte = 26;  // Ctrl-Z: the data ends where it stands

// Operations for callers; failures go to pendingIoError.
void bindName(TextStream& stream, ByteView name);
void openForReading(TextStream& stream);
void openForWriting(TextStream& stream);
void closeStream(TextStream& stream);
void flushStream(TextStream& stream);

// Primitives for the line and field operations.
bool beginRead(TextStream& stream);
void refillBuffer(TextStream& stream);
void writeOutBuffer(TextStream& stream);
// putBytes: the bytes are appended to the buffer, and each full buffer is
// written out. A run that fits into the room left is copied here, inline;
// a longer one goes through putBytesWritingOut.
void putBytesWritingOut(TextStream& stream, const std::uint8_t* bytes, std::int32_t count);
inline void putBytes(TextStream& stream, const std::uint8_t* bytes, std::int32_t count)
{
    if (count > 0 && count <= streamBufferSize - stream.position) {
        copyBytes(stream.buffer + stream.position, bytes, count);
        stream.position += count;
        return;
    }
    putBytesWritingOut(stream, bytes, count);
}
void putBlanks(TextStream& stream, std::int32_t count);
std::uint16_t mapSystemError(std::uint32_t platformError);
