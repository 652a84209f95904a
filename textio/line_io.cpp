/*
 * Moves text between a stream's buffer and the caller. Reading a line and passing its end are
 * separate steps: readLineText leaves the line stop unread, so without a skipToNextLine in
 * between, the next readLineText yields an empty line. Both refill through haveByte, so a line may
 * span several buffer loads. The text, character and line-end writes do nothing while
 * pendingIoError is set, and pad on the left up to the width.
 */
#include "textio/line_io.h"

#include "textio/pending_io_error.h"
#include "textio/stream_buffer.h"

namespace {

constexpr std::uint8_t lineFeed = 10;
constexpr std::uint8_t carriageReturn = 13;

bool isLineStop(std::uint8_t byte) { return byte == lineFeed || byte == carriageReturn || byte == endOfDataByte; }

// The state code of a write on a stream that is not open for writing.
void refuseWrite(TextStream& stream)
{
    pendingIoError = stream.state == StreamState::reading ? notOpenForWritingError : streamNotOpenError;
}

// Refills when the buffer is used up; false when the data has ended.
bool haveByte(TextStream& stream)
{
    if (stream.position < stream.fillLevel) return true;
    refillBuffer(stream);
    return stream.position < stream.fillLevel;
}

}  // namespace

// A pending error or a stream not open for reading counts as the end, so a loop that reads until
// the end of data stops instead of spinning.
bool atEndOfData(TextStream& stream)
{
    if (pendingIoError != 0) return true;
    switch (stream.state) {
    case StreamState::reading: return !haveByte(stream) || stream.buffer[stream.position] == endOfDataByte;
    case StreamState::writing: pendingIoError = notOpenForReadingError; return true;
    default: pendingIoError = streamNotOpenError; return true;
    }
}

void readLineText(TextStream& stream, std::uint8_t* destinationBytes, std::uint8_t& destinationLength, int capacity)
{
    // Counts the bytes stored over all refills. With capacity 5 and 3 unread bytes, the first pass
    // copies 3 and the next, after a refill, at most 2.
    int count = 0;
    if (beginRead(stream)) {
        while (count < capacity && haveByte(stream)) {
            int available = stream.fillLevel - stream.position;
            int scan = available < capacity - count ? available : capacity - count;
            const std::uint8_t* from = stream.buffer + stream.position;
            int n = 0;
            while (n < scan && !isLineStop(from[n])) {
                destinationBytes[count + n] = from[n];
                n++;
            }
            count += n;
            stream.position += n;
            // A scan cut short met a line stop, which stays unread; a full scan used up the buffer
            // or the capacity, and the loop condition tells which.
            if (n < scan) break;
        }
    }
    destinationLength = static_cast<std::uint8_t>(count);
}

void skipToNextLine(TextStream& stream)
{
    if (!beginRead(stream)) return;
    if (stream.position >= stream.fillLevel) return;
    if (stream.buffer[stream.position] == endOfDataByte) return;
    for (;;) {
        std::uint8_t taken = stream.buffer[stream.position++];
        if (taken == lineFeed) return;
        if (!haveByte(stream)) return;
        if (stream.buffer[stream.position] == endOfDataByte) return;
        // CR LF counts as one line end, even when a refill falls between the two bytes; a lone CR
        // ends the line too.
        if (taken == carriageReturn) {
            if (stream.buffer[stream.position] == lineFeed) stream.position++;
            return;
        }
    }
}

void writeText(TextStream& stream, ByteView text, std::int32_t width)
{
    if (pendingIoError != 0) return;
    if (stream.state != StreamState::writing) return refuseWrite(stream);
    // A text longer than the width is written whole, never cut.
    if (text.length < width) putBlanks(stream, width - text.length);
    putBytes(stream, text.bytes, text.length);
}

void writeCharArray(TextStream& stream, const char* array, int declaredLength, std::int32_t width)
{
    if (pendingIoError != 0) return;
    if (stream.state != StreamState::writing) return refuseWrite(stream);
    // The array needs no terminating zero when all declaredLength bytes are in use.
    int length = 0;
    while (length < declaredLength && array[length] != 0) length++;
    if (width > length) putBlanks(stream, width - length);
    putBytes(stream, reinterpret_cast<const std::uint8_t*>(array), length);
}

void writeChar(TextStream& stream, std::uint8_t byte, std::int32_t width)
{
    if (pendingIoError != 0) return;
    if (stream.state != StreamState::writing) {
        // Deliberately unlike the other writes, and to stay: a stream never
        // bound gives notOpenForWritingError here, not streamNotOpenError
        // (doc/behaviours.md#writechars-own-error-codes).
        pendingIoError = stream.state == StreamState::closed ? streamNotOpenError : notOpenForWritingError;
        return;
    }
    if (width > 1) putBlanks(stream, width - 1);
    // A full buffer must be written out first, or the byte would land past its end.
    if (stream.position >= streamBufferSize) writeOutBuffer(stream);
    stream.buffer[stream.position++] = byte;
}

void writeLineEnd(TextStream& stream)
{
    if (pendingIoError != 0) return;
    if (stream.state != StreamState::writing) return refuseWrite(stream);
    putBytes(stream, stream.lineEnd.bytes, stream.lineEnd.length);
    if (stream.flushAfterWrite) writeOutBuffer(stream);
}

void finishWrite(TextStream& stream)
{
    if (stream.flushAfterWrite) writeOutBuffer(stream);
}
