#include "textio/stream_buffer.h"

#include <cstring>

#include "platform/error_numbers.h"
#include "platform/file_transfer.h"
#include "textio/map_system_error.h"
#include "textio/pending_io_error.h"

namespace {

// Appends count bytes, writing out each buffer that fills up; fill puts the
// next n bytes at the given place of the buffer.
template <typename Fill>
void appendWritingOut(TextStream& stream, std::int32_t count, Fill fill)
{
    int room = streamBufferSize - stream.position;
    while (count > room) {
        fill(stream.buffer + stream.position, room);
        stream.position = streamBufferSize;
        writeOutBuffer(stream);
        count -= room;
        room = streamBufferSize - stream.position;
    }
    if (count <= 0) return;
    fill(stream.buffer + stream.position, count);
    stream.position += count;
}

}  // namespace

bool beginRead(TextStream& stream)
{
    if (pendingIoError != 0) return false;
    switch (stream.state) {
    case StreamState::reading:
        if (stream.position >= stream.fillLevel) refillBuffer(stream);
        return true;
    case StreamState::writing: pendingIoError = notOpenForReadingError; return false;
    default: pendingIoError = streamNotOpenError; return false;
    }
}

void refillBuffer(TextStream& stream)
{
    TransferResult result = readHandle(stream.handle, stream.buffer, streamBufferSize);
    stream.fillLevel = result.error == errorSuccess ? result.count : 0;
    stream.position = 0;
    if (result.error != errorSuccess) pendingIoError = mapSystemError(result.error);
}

// The buffer counts as empty before its bytes go: whatever interrupts the
// hand-over (a stop, say) can never hand the same bytes over a second time.
// After a failed write-out the stream's bytes are dropped: the handle keeps a
// beginning of the stream's output with no gap in it. Every failure is 101,
// whatever the platform's reason.
void writeOutBuffer(TextStream& stream)
{
    int waiting = stream.position;
    if (waiting == 0) return;
    stream.position = 0;
    if (stream.writeOutFailed) return;
    TransferResult result = writeHandle(stream.handle, stream.buffer, waiting);
    if (result.error != errorSuccess || result.count != waiting) {
        pendingIoError = writeFailedError;
        stream.writeOutFailed = true;
    }
}

void putBytesWritingOut(TextStream& stream, const std::uint8_t* bytes, std::int32_t count)
{
    appendWritingOut(stream, count, [&bytes](std::uint8_t* to, int n) {
        std::memcpy(to, bytes, static_cast<size_t>(n));
        bytes += n;
    });
}

void putBlanks(TextStream& stream, std::int32_t count)
{
    appendWritingOut(stream, count, [](std::uint8_t* to, int n) { std::memset(to, ' ', static_cast<size_t>(n)); });
}
