/*
 * Takes a stream through its life: bindName stores the name and leaves it closed, an open attaches
 * a handle and sets the direction, and closeStream writes out what waits and gives the handle up.
 * Both opens share openStream. Failures are left in pendingIoError, which also blocks the next
 * open, flush or close until it is cleared.
 */
#include "textio/stream_lifecycle.h"

#include <cstring>

#include "platform/error_numbers.h"
#include "platform/file_open.h"
#include "platform/handle_close.h"
#include "platform/handle_info.h"
#include "textio/file_stream_registry.h"
#include "textio/map_system_error.h"
#include "textio/pending_io_error.h"
#include "textio/standard_handles.h"
#include "textio/stream_buffer.h"

namespace {

void setLineEnd(TextStream& stream)
{
    stream.lineEnd.length = 2;
    stream.lineEnd.bytes[0] = 13;
    stream.lineEnd.bytes[1] = 10;
}

void openNamedHandle(TextStream& stream, StreamState state)
{
    OpenResult result =
        state == StreamState::reading ? openExistingForReading(stream.name) : createOrEmptyForWriting(stream.name);
    stream.handle = result.handle;
    if (result.handle == noHandle) pendingIoError = mapSystemError(result.error);
}

void openStream(TextStream& stream, StreamState state)
{
    if (pendingIoError != 0) return;
    if (stream.state == StreamState::unbound) {
        pendingIoError = streamNotBoundError;
        return;
    }
    // Opening an open stream closes it first, so bytes waiting under the old direction go out
    // before position is reset.
    if (stream.state != StreamState::closed) closeStream(stream);
    stream.state = state;
    stream.position = stream.fillLevel = 0;
    stream.flushAfterWrite = false;
    stream.writeOutFailed = false;
    // An empty name stands for standard input or output, depending on the direction.
    if (stream.name[0] == 0)
        stream.handle =
            fetchedStandardHandle(state == StreamState::reading ? StandardHandle::input : StandardHandle::output);
    else
        openNamedHandle(stream, state);
    // Only a successful open for writing is registered; closeStream takes the stream out again.
    if (state == StreamState::writing && pendingIoError == 0) {
        stream.flushAfterWrite = isCharacterDevice(stream.handle);
        registerFileStream(stream);
    }
    if (pendingIoError != 0) stream.state = StreamState::closed;
}

// A failed close of a file the stream wrote is a failed write-out: the file
// system may say only here that the data did not arrive. That of a file it
// read loses nothing.
void releaseHandle(TextStream& stream)
{
    // Standard handles may be shared by several streams, so closing one stream must leave them
    // open for the others.
    if (!isStandardHandle(stream.handle) && !isCharacterDevice(stream.handle)) {
        bool closed = closeHandle(stream.handle) == errorSuccess;
        if (!closed && stream.state == StreamState::writing && pendingIoError == 0) pendingIoError = writeFailedError;
    }
    stream.handle = noHandle;
}

}  // namespace

void bindName(TextStream& stream, ByteView name)
{
    stream.state = StreamState::closed;
    stream.handle = noHandle;
    stream.position = stream.fillLevel = 0;
    stream.flushAfterWrite = false;
    stream.writeOutFailed = false;
    std::memset(stream.name, 0, sizeof stream.name);
    setLineEnd(stream);
    // The array has one byte more than fileNameCapacity and was just zeroed, so even a name cut to
    // 255 bytes keeps its terminator.
    int n = name.length < fileNameCapacity ? name.length : fileNameCapacity;
    if (n > 0) std::memcpy(stream.name, name.bytes, static_cast<size_t>(n));  // an empty name may have no bytes at all
}

void openForReading(TextStream& stream) { openStream(stream, StreamState::reading); }

void openForWriting(TextStream& stream) { openStream(stream, StreamState::writing); }

void closeStream(TextStream& stream)
{
    if (pendingIoError != 0) return;
    if (stream.state != StreamState::reading && stream.state != StreamState::writing) {
        pendingIoError = streamNotOpenError;
        return;
    }
    if (stream.state == StreamState::writing) {
        writeOutBuffer(stream);
        forgetFileStream(stream);
    }
    // Comes after the write-out, which needs the handle, and before the state changes, because
    // releaseHandle reads the state to tell a failed close of a written file from that of a read
    // one.
    releaseHandle(stream);
    stream.state = StreamState::closed;
    stream.position = stream.fillLevel = 0;
}

void flushStream(TextStream& stream)
{
    if (pendingIoError != 0) return;
    switch (stream.state) {
    case StreamState::writing: writeOutBuffer(stream); break;
    case StreamState::reading: pendingIoError = notOpenForWritingError; break;
    default: pendingIoError = streamNotOpenError; break;
    }
}
