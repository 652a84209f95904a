#include "platform/handle_close.h"

#include <cerrno>

#include "platform/posix/error_numbers.h"
#include "platform/posix/held_files.h"
#include "platform/posix/system_calls.h"

// A close is never retried: the descriptor is gone whatever close says, and
// an interrupted one has done its work.
std::uint32_t closeHandle(PlatformHandle handle)
{
    forgetHeldFile(handle);
    if (systemCalls.close(handle) == 0 || errno == EINTR) return errorSuccess;
    return errorNumberFromErrno(errno);
}
