#include "platform/handle_info.h"

#include "platform/windows/system_calls.h"
#include "platform/windows/windows_handle.h"

PlatformHandle standardHandle(StandardHandle which)
{
    switch (which) {
    case StandardHandle::input: return platformHandle(systemCalls.getStdHandle(STD_INPUT_HANDLE));
    case StandardHandle::output: return platformHandle(systemCalls.getStdHandle(STD_OUTPUT_HANDLE));
    case StandardHandle::error: return platformHandle(systemCalls.getStdHandle(STD_ERROR_HANDLE));
    }
    return noHandle;
}

// noHandle is also the pseudo handle of the process itself: it is never asked.
bool isCharacterDevice(PlatformHandle handle)
{
    return handle != noHandle && systemCalls.getFileType(kernelHandle(handle)) == FILE_TYPE_CHAR;
}
