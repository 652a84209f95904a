/*
 * Moves bytes through a handle with retriedTransfer, which reruns interrupted calls and waits on a
 * handle that is not ready. A read makes one transfer and may come back short, while a write loops
 * until count bytes are out or one fails.
 */
#include "platform/file_transfer.h"

#include <cerrno>
#include <poll.h>

#include "platform/posix/error_numbers.h"
#include "platform/posix/retried_call.h"
#include "platform/posix/system_calls.h"

TransferResult readHandle(PlatformHandle handle, std::uint8_t* buffer, int capacity)
{
    ssize_t n = retriedTransfer(handle, POLLIN,
                                [&] { return systemCalls.read(handle, buffer, static_cast<size_t>(capacity)); });
    if (n >= 0) return {static_cast<int>(n), errorSuccess};
    return {0, errorNumberFromErrno(errno)};
}

TransferResult writeHandle(PlatformHandle handle, const std::uint8_t* bytes, int count)
{
    int written = 0;
    while (written < count) {
        ssize_t n = retriedTransfer(handle, POLLOUT, [&] {
            return systemCalls.write(handle, bytes + written, static_cast<size_t>(count - written));
        });
        // Bytes already written are reported with the error: 4096 of 10000 gives {4096, error}.
        if (n < 0) return {written, errorNumberFromErrno(errno)};
        // Without this, a write that accepts nothing would loop forever.
        if (n == 0) return {written, errorWriteFault};
        written += static_cast<int>(n);
    }
    return {written, errorSuccess};
}
