/*
 * Closes a handle through the call table; noHandle counts as success and never reaches the kernel.
 */
#include "platform/handle_close.h"

#include "platform/error_numbers.h"
#include "platform/windows/system_calls.h"
#include "platform/windows/windows_handle.h"

std::uint32_t closeHandle(PlatformHandle handle)
{
    if (handle == noHandle || systemCalls.closeHandle(kernelHandle(handle))) return errorSuccess;
    return lastErrorNumber();
}
