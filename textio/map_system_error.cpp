#include "textio/map_system_error.h"

#include "platform/error_numbers.h"
#include "textio/run_time_errors.h"

// Media errors keep their own range above the stream codes; a refused share, a
// folder that is not empty and a name that exists already are plain "access
// denied". Every other number passes through unchanged. The Windows layer hands
// kernel32's numbers over as they come, so the last two stay mapped although no
// call of today's layers is known to fail with them.
std::uint16_t mapSystemError(std::uint32_t platformError)
{
    if (platformError >= errorWriteProtect && platformError <= errorGeneralFailure)
        return static_cast<std::uint16_t>(writeProtectedError + (platformError - errorWriteProtect));
    switch (platformError) {
    case errorSharingViolation:
    case errorDirectoryNotEmpty:
    case errorAlreadyExists: return accessDeniedError;
    default: return static_cast<std::uint16_t>(platformError);
    }
}
