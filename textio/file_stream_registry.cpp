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

// Whether a write-out on the handle has failed, for any stream that writes
// to it: the console, an open file stream or one closed after its failure.
bool failedOnHandle(PlatformHandle handle, const TextStream& console)
{
    if (handle == failedClosedHandle) return true;
    if (console.writeOutFailed && console.handle == handle) return true;
    for (const TextStream* stream : fileStreams)
        if (isOpenForWriting(stream) && stream->writeOutFailed && stream->handle == handle) return true;
    return false;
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
            if (failedOnHandle(stream->handle, console)) stream->writeOutFailed = true;
            writeOutBuffer(*stream);
        }
    if (failedOnHandle(console.handle, console)) console.writeOutFailed = true;
    pendingIoError = pending;
}
