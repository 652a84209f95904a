#include "textio/map_system_error.h"

#include "platform/error_numbers.h"
#include "textio/run_time_errors.h"

// Media errors keep their own range above the stream codes; a refused share is
// plain "access denied". Every other number passes through unchanged.
std::uint16_t mapSystemError(std::uint32_t platformError)
{
    if (platformError >= errorWriteProtect && platformError <= errorGeneralFailure)
        return static_cast<std::uint16_t>(writeProtectedError + (platformError - errorWriteProtect));
    if (platformError == errorSharingViolation) return accessDeniedError;
    return static_cast<std::uint16_t>(platformError);
}
