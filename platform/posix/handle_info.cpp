#include "platform/handle_info.h"

#include <cerrno>
#include <sys/stat.h>

#include "platform/posix/error_numbers.h"
#include "platform/posix/held_files.h"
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
    return retriedCall([&] { return systemCalls.fstat(handle, &status); }) == 0 && S_ISCHR(status.st_mode);
}

// A close is never retried: the descriptor is gone whatever close says, and
// an interrupted one has done its work.
std::uint32_t closeHandle(PlatformHandle handle)
{
    forgetHeldFile(handle);
    if (systemCalls.close(handle) == 0 || errno == EINTR) return errorSuccess;
    return errorNumberFromErrno(errno);
}
