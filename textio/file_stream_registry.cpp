#include "textio/file_stream_registry.h"

#include "textio/pending_io_error.h"
#include "textio/stream_buffer.h"

namespace {

constexpr int maxFileStreams = 8;
TextStream* fileStreams[maxFileStreams];

}  // namespace

void registerFileStream(TextStream& stream)
{
    TextStream** freeSlot = nullptr;
    for (TextStream*& slot : fileStreams) {
        if (slot == &stream) return;
        if (slot == nullptr && freeSlot == nullptr) freeSlot = &slot;
    }
    if (freeSlot != nullptr) *freeSlot = &stream;
}

void forgetFileStream(TextStream& stream)
{
    for (TextStream*& slot : fileStreams)
        if (slot == &stream) slot = nullptr;
}

void writeOutOpenFileStreams()
{
    std::uint16_t pending = pendingIoError;
    for (TextStream* stream : fileStreams)
        if (stream != nullptr && stream->state == StreamState::writing && !stream->writeOutFailed)
            writeOutBuffer(*stream);
    pendingIoError = pending;
}
