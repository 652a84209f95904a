#include "platform/handle_close.h"

#include "platform/windows/windows_handle.h"

void closeHandle(PlatformHandle handle)
{
    if (handle != noHandle) CloseHandle(kernelHandle(handle));
}
