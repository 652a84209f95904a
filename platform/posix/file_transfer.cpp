#include "platform/file_transfer.h"

#include <cerrno>

#include "platform/posix/error_numbers.h"
#include "platform/posix/system_calls.h"

TransferResult readHandle(PlatformHandle handle, std::uint8_t* buffer, int capacity)
{
    for (;;) {
        ssize_t n = systemCalls.read(handle, buffer, static_cast<size_t>(capacity));
        if (n >= 0) return {static_cast<int>(n), errorSuccess};
        if (errno != EINTR) return {0, errorNumberFromErrno(errno)};
    }
}

TransferResult writeHandle(PlatformHandle handle, const std::uint8_t* bytes, int count)
{
    int written = 0;
    while (written < count) {
        ssize_t n = systemCalls.write(handle, bytes + written, static_cast<size_t>(count - written));
        if (n > 0) {
            written += static_cast<int>(n);
        } else if (n == 0) {
            return {written, errorWriteFault};
        } else if (errno != EINTR) {
            return {written, errorNumberFromErrno(errno)};
        }
    }
    return {written, errorSuccess};
}
