#pragma once
// The one place for the two failures of a system call that only say "not
// now": a call interrupted by a signal (EINTR) runs again, and a transfer on a
// handle that another process left non-blocking (EAGAIN) waits until the
// handle is ready, then runs again.

#include <cerrno>
#include <poll.h>

#include "platform/posix/system_calls.h"

// Runs call until it gives anything but a failure with EINTR.
template <typename Call>
auto retriedCall(Call call)
{
    for (;;) {
        auto result = call();
        if (result >= 0 || errno != EINTR) return result;
    }
}

// False when the wait itself fails, with errno saying why.
inline bool waitUntilReady(int fd, short events)
{
    pollfd waiting = {fd, events, 0};
    return retriedCall([&] { return systemCalls.poll(&waiting, 1, -1); }) >= 0;
}

// As retriedCall; a failure with EAGAIN waits until fd is ready for events
// (POLLIN for a read, POLLOUT for a write) and runs call again.
template <typename Call>
auto retriedTransfer(int fd, short events, Call call)
{
    for (;;) {
        auto result = retriedCall(call);
        if (result >= 0 || (errno != EAGAIN && errno != EWOULDBLOCK) || !waitUntilReady(fd, events)) return result;
    }
}
