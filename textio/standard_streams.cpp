#include "textio/standard_streams.h"

#include "platform/handle_info.h"

TextStream standardInput;
TextStream standardOutput;
TextStream standardError;
TextStream reportOutput;
TextStream reportErrorOutput;

namespace {

PlatformHandle standardHandles[3] = {noHandle, noHandle, noHandle};

void openStandardStream(TextStream& stream, PlatformHandle handle, StreamState state)
{
    bindName(stream, ByteView{nullptr, 0});
    stream.handle = handle;
    stream.state = state;
    if (state == StreamState::writing) stream.flushAfterWrite = isCharacterDevice(handle);
}

}  // namespace

void setUpStandardStreams()
{
    standardHandles[0] = standardHandle(StandardHandle::input);
    standardHandles[1] = standardHandle(StandardHandle::output);
    standardHandles[2] = standardHandle(StandardHandle::error);
    openStandardStream(standardInput, standardHandles[0], StreamState::reading);
    openStandardStream(standardOutput, standardHandles[1], StreamState::writing);
    openStandardStream(standardError, standardHandles[2], StreamState::writing);
    openStandardStream(reportOutput, standardHandles[1], StreamState::writing);
    openStandardStream(reportErrorOutput, standardHandles[2], StreamState::writing);
}

bool isStandardHandle(PlatformHandle handle)
{
    for (PlatformHandle standard : standardHandles)
        if (standard != noHandle && handle == standard) return true;
    return false;
}
