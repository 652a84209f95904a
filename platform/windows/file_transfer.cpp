#include "platform/file_transfer.h"

#include "platform/error_numbers.h"
#include "platform/windows/windows_handle.h"

TransferResult readHandle(PlatformHandle handle, std::uint8_t* buffer, int capacity)
{
    DWORD count = 0;
    if (!ReadFile(kernelHandle(handle), buffer, static_cast<DWORD>(capacity), &count, nullptr))
        return {0, lastErrorNumber()};
    return {static_cast<int>(count), errorSuccess};
}

// A pipe or a device may take fewer bytes than offered: the rest follows in
// further calls.
TransferResult writeHandle(PlatformHandle handle, const std::uint8_t* bytes, int count)
{
    int written = 0;
    while (written < count) {
        DWORD n = 0;
        BOOL done = WriteFile(kernelHandle(handle), bytes + written, static_cast<DWORD>(count - written), &n, nullptr);
        written += static_cast<int>(n);
        if (!done) return {written, lastErrorNumber()};
        if (n == 0) return {written, errorWriteFault};
    }
    return {written, errorSuccess};
}
