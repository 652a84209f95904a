#include "platform/file_transfer.h"

#include "platform/error_numbers.h"
#include "platform/windows/system_calls.h"
#include "platform/windows/windows_handle.h"

// A pipe whose writing end has been closed fails the read with
// ERROR_BROKEN_PIPE: that is the end of its data, not an error.
TransferResult readHandle(PlatformHandle handle, std::uint8_t* buffer, int capacity)
{
    DWORD count = 0;
    if (systemCalls.readFile(kernelHandle(handle), buffer, static_cast<DWORD>(capacity), &count, nullptr))
        return {static_cast<int>(count), errorSuccess};
    std::uint32_t error = lastErrorNumber();
    if (error == ERROR_BROKEN_PIPE) return {0, errorSuccess};
    return {0, error};
}

// A pipe or a device may take fewer bytes than offered: the rest follows in
// further calls.
TransferResult writeHandle(PlatformHandle handle, const std::uint8_t* bytes, int count)
{
    int written = 0;
    while (written < count) {
        DWORD n = 0;
        BOOL done = systemCalls.writeFile(kernelHandle(handle), bytes + written, static_cast<DWORD>(count - written),
                                          &n, nullptr);
        written += static_cast<int>(n);
        if (!done) return {written, lastErrorNumber()};
        if (n == 0) return {written, errorWriteFault};
    }
    return {written, errorSuccess};
}
