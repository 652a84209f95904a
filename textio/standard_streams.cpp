/*
 * Builds five static streams over three handles. Output and error are each shared by two streams
 * with separate buffers, so bytes reach a shared handle in the order of the write-outs.
 */
#include "textio/standard_streams.h"

#include "platform/handle_info.h"
#include "textio/standard_handles.h"
#include "textio/stream_lifecycle.h"

TextStream standardInput;
TextStream standardOutput;
TextStream standardError;
TextStream reportOutput;
TextStream reportErrorOutput;

namespace {

void openStandardStream(TextStream& stream, StandardHandle which, StreamState state)
{
    // Comes before the assignments below, since bindName resets handle and state.
    bindName(stream, ByteView{nullptr, 0});
    stream.handle = fetchedStandardHandle(which);
    stream.state = state;
    if (state == StreamState::writing) stream.flushAfterWrite = isCharacterDevice(stream.handle);
}

}  // namespace

void setUpStandardStreams()
{
    // Has to run first: the opens below copy handles from the table it fills.
    fetchStandardHandles();
    openStandardStream(standardInput, StandardHandle::input, StreamState::reading);
    openStandardStream(standardOutput, StandardHandle::output, StreamState::writing);
    openStandardStream(standardError, StandardHandle::error, StreamState::writing);
    openStandardStream(reportOutput, StandardHandle::output, StreamState::writing);
    openStandardStream(reportErrorOutput, StandardHandle::error, StreamState::writing);
}
