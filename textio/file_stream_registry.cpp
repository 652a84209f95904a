#include "textio/file_stream_registry.h"

#include "textio/pending_io_error.h"
#include "textio/stream_buffer.h"

namespace {

constexpr int maxFileStreams = 8;
TextStream* fileStreams[maxFileStreams];

// The handle of a registered stream that was closed after a failed
// write-out: the console stream on it hands nothing more over either.
PlatformHandle failedClosedHandle = noHandle;

bool isOpenForWriting(const TextStream* stream) { return stream != nullptr && stream->state == StreamState::writing; }

void shareFailure(const TextStream& failed, TextStream& other)
{
    if (failed.writeOutFailed && failed.handle == other.handle) other.writeOutFailed = true;
}

// A failed write-out of one stream counts for every stream on its handle.
void shareFailures(TextStream& console)
{
    if (console.handle == failedClosedHandle) console.writeOutFailed = true;
    for (TextStream* stream : fileStreams) {
        if (!isOpenForWriting(stream)) continue;
        shareFailure(*stream, console);
        shareFailure(console, *stream);
        for (TextStream* other : fileStreams)
            if (isOpenForWriting(other)) shareFailure(*stream, *other);
    }
}

}  // namespace

void registerFileStream(TextStream& stream)
{
    TextStream** freeSlot = nullptr;
    for (TextStream*& slot : fileStreams) {
        if (slot == &stream) return;
        if (slot == nullptr && freeSlot == nullptr) freeSlot = &slot;
    }
    if (freeSlot != nullptr) *freeSlot = &stream;
    if (stream.handle == failedClosedHandle) failedClosedHandle = noHandle;
}

void forgetFileStream(TextStream& stream)
{
    if (stream.writeOutFailed) failedClosedHandle = stream.handle;
    for (TextStream*& slot : fileStreams)
        if (slot == &stream) slot = nullptr;
}

void writeOutOpenFileStreams(TextStream& console)
{
    std::uint16_t pending = pendingIoError;
    for (TextStream* stream : fileStreams)
        if (isOpenForWriting(stream)) {
            shareFailures(console);
            writeOutBuffer(*stream);
        }
    shareFailures(console);
    pendingIoError = pending;
}
