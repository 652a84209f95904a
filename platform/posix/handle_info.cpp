/*
 * Answers questions about handles: the fixed descriptors 0, 1 and 2 for the standard streams, and
 * whether a handle is a character device.
 */
#include "platform/handle_info.h"

#include <sys/stat.h>

#include "platform/posix/retried_call.h"
#include "platform/posix/system_calls.h"

PlatformHandle standardHandle(StandardHandle which)
{
    switch (which) {
    case StandardHandle::input: return 0;
    case StandardHandle::output: return 1;
    case StandardHandle::error: return 2;
    }
    return noHandle;
}

bool isCharacterDevice(PlatformHandle handle)
{
    struct stat status;
    // A failed fstat leaves status unset, so it is tested first and the answer is false.
    return retriedCall([&] { return systemCalls.fstat(handle, &status); }) == 0 && S_ISCHR(status.st_mode);
}
