/*
 * Moves bytes between a stream's fixed buffer and its handle, from binding a name through opening,
 * reading or writing to closing. Reads refill the buffer once it is used up; writes collect in it
 * until it overflows or is flushed or closed. Both directions share position: the next unread byte
 * when reading, the count of waiting bytes when writing. Open, close, flush and beginRead do
 * nothing while pendingIoError is set, whereas the buffer primitives store into it without testing
 * it.
 */
#include "textio/text_stream.h"

#include <cstring>

#include "platform/error_numbers.h"
#include "platform/file_open.h"
#include "platform/file_transfer.h"
#include "platform/handle_info.h"
#include "textio/file_stream_registry.h"
#include "textio/pending_io_error.h"
#include "textio/standard_streams.h"

// One number for all streams: a failure on one blocks the tested operations on the others too,
// until it is set back to 0.
std::uint16_t pendingIoError = 0;

namespace {

void setLineEnd(TextStream& stream)
{
    stream.lineEnd.length = 2;
    stream.lineEnd.bytes[0] = 13;
    stream.lineEnd.bytes[1] = 10;
}

// Works on the stored name itself, so "out/log.txt" stays "out\log.txt" for later opens as well.
void replaceSlashes(TextStream& stream)
{
    for (char& c : stream.name)
        if (c == '/') c = '\\';
}

void openNamedHandle(TextStream& stream, StreamState state)
{
    OpenResult result = state == StreamState::reading ? openExistingForReading(stream.name)
                                                      : createOrEmptyForWriting(stream.name);
    stream.handle = result.handle;
    if (result.handle == noHandle) pendingIoError = mapSystemError(result.error);
}

void openStream(TextStream& stream, StreamState state)
{
    if (pendingIoError != 0) return;
    if (stream.state == StreamState::unbound) {
        pendingIoError = ioNotBound;
        return;
    }
    if (stream.state != StreamState::closed) closeStream(stream);
    stream.state = state;
    // With position equal to fillLevel, the first beginRead finds the buffer used up and refills
    // it.
    stream.position = stream.fillLevel = 0;
    stream.handle = noHandle;
    stream.flushAfterWrite = false;
    replaceSlashes(stream);
    if (stream.name[0] == 0)
        stream.handle = standardHandle(state == StreamState::reading ? StandardHandle::input : StandardHandle::output);
    else
        openNamedHandle(stream, state);
    if (state == StreamState::writing && pendingIoError == 0) {
        stream.flushAfterWrite = isCharacterDevice(stream.handle);
        registerFileStream(stream);
    }
    // A failed open leaves the stream closed but still bound, so it can be opened again once the
    // number is cleared.
    if (pendingIoError != 0) stream.state = StreamState::closed;
}

void releaseHandle(TextStream& stream)
{
    if (!isStandardHandle(stream.handle) && !isCharacterDevice(stream.handle)) closeHandle(stream.handle);
    stream.handle = noHandle;
}

}  // namespace

// Resets the fields without writing out or closing anything, so a stream that is still open has to
// be closed first.
void bindName(TextStream& stream, ByteView name)
{
    stream.state = StreamState::closed;
    stream.handle = noHandle;
    stream.position = stream.fillLevel = 0;
    stream.flushAfterWrite = false;
    std::memset(stream.name, 0, sizeof stream.name);
    setLineEnd(stream);
    int n = name.length < fileNameCapacity ? name.length : fileNameCapacity;
    if (n > 0) std::memcpy(stream.name, name.bytes, static_cast<size_t>(n));  // an empty name may have no bytes at all
}

void openForReading(TextStream& stream) { openStream(stream, StreamState::reading); }

void openForWriting(TextStream& stream) { openStream(stream, StreamState::writing); }

void closeStream(TextStream& stream)
{
    // With a number pending the stream stays open and keeps its waiting bytes; the close has to be
    // repeated after the number is cleared.
    if (pendingIoError != 0) return;
    if (stream.state != StreamState::reading && stream.state != StreamState::writing) {
        pendingIoError = ioNotOpen;
        return;
    }
    if (stream.state == StreamState::writing) {
        writeOutBuffer(stream);
        forgetFileStream(stream);
    }
    releaseHandle(stream);
    stream.state = StreamState::closed;
    stream.position = stream.fillLevel = 0;
}

void flushStream(TextStream& stream)
{
    if (pendingIoError != 0) return;
    switch (stream.state) {
    case StreamState::writing: writeOutBuffer(stream); break;
    case StreamState::reading: pendingIoError = ioNotOpenForWriting; break;
    default: pendingIoError = ioNotOpen; break;
    }
}

bool beginRead(TextStream& stream)
{
    if (pendingIoError != 0) return false;
    switch (stream.state) {
    case StreamState::reading:
        // The result is true even when the refill brings nothing; the caller recognises the end of
        // data by position still being at fillLevel.
        if (stream.position >= stream.fillLevel) refillBuffer(stream);
        return true;
    case StreamState::writing: pendingIoError = ioNotOpenForReading; return false;
    default: pendingIoError = ioNotOpen; return false;
    }
}

void refillBuffer(TextStream& stream)
{
    TransferResult result = readHandle(stream.handle, stream.buffer, streamBufferSize);
    // After a failed read the level is 0, so bytes left from the previous fill are not taken for
    // new ones.
    stream.fillLevel = result.error == errorSuccess ? result.count : 0;
    stream.position = 0;
    // A broken pipe means the writing end has closed; it counts as end of data, with an empty
    // buffer and no error stored.
    if (result.error != errorSuccess && result.error != errorBrokenPipe) pendingIoError = mapSystemError(result.error);
}

void writeOutBuffer(TextStream& stream)
{
    if (stream.position == 0) return;
    TransferResult result = writeHandle(stream.handle, stream.buffer, stream.position);
    if (result.error != errorSuccess) pendingIoError = mapSystemError(result.error);
    // Tested after the platform's error, so a short count replaces the mapped number with
    // ioWriteIncomplete.
    if (result.count != stream.position) {
        pendingIoError = ioWriteIncomplete;
        // The bytes that follow would land behind a gap in the file: a stop
        // does not write this stream out any more.
        forgetFileStream(stream);
    }
    // Emptied after a failure too, which gives the loops in putBytesWritingOut and putBlanks room
    // to go on and finish.
    stream.position = 0;
}

void putBytesWritingOut(TextStream& stream, const std::uint8_t* bytes, std::int32_t count)
{
    int room = streamBufferSize - stream.position;
    // With position 250 and count 600, 6 bytes fill the buffer, two full buffers of 256 follow,
    // and 82 bytes stay waiting. A run that exactly fills the room is not written out here; the
    // full buffer waits for the next byte, flush or close.
    while (count > room) {
        std::memcpy(stream.buffer + stream.position, bytes, static_cast<size_t>(room));
        stream.position = streamBufferSize;
        writeOutBuffer(stream);
        bytes += room;
        count -= room;
        room = streamBufferSize - stream.position;
    }
    // putBytes also sends counts of zero or less here; they must not reach memcpy, where a
    // negative count would turn into a huge size.
    if (count <= 0) return;
    std::memcpy(stream.buffer + stream.position, bytes, static_cast<size_t>(count));
    stream.position += count;
}

void putBlanks(TextStream& stream, std::int32_t count)
{
    int room = streamBufferSize - stream.position;
    while (count > room) {
        std::memset(stream.buffer + stream.position, ' ', static_cast<size_t>(room));
        stream.position = streamBufferSize;
        writeOutBuffer(stream);
        count -= room;
        room = streamBufferSize - stream.position;
    }
    // A zero or negative count, such as padding for text already wider than its field, adds
    // nothing.
    if (count <= 0) return;
    std::memset(stream.buffer + stream.position, ' ', static_cast<size_t>(count));
    stream.position += count;
}
