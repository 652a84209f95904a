#pragma once
// The transfers between a stream's buffer and its handle, and the primitives
// of the line and field operations on that buffer. Apart from beginRead they
// look neither at pendingIoError nor at the state: their callers do. A
// failure stores its code over whatever is pending.

#include <cstdint>

#include "textio/byte_copy.h"
#include "textio/text_stream.h"

// The entry test of every reading operation: false (with the state's code
// stored) unless the stream is open for reading and nothing is pending;
// refills a used-up buffer.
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

// As putBytes, with count blanks.
void putBlanks(TextStream& stream, std::int32_t count);
