#include "platform/error_numbers.h"
#include "textio/text_stream.h"

// Media errors keep their own range above the stream codes; a refused share,
// a folder in the way or an existing file is plain "access denied".
std::uint16_t mapSystemError(std::uint32_t platformError)
{
    if (platformError >= errorWriteProtect && platformError <= errorGeneralFailure)
        return static_cast<std::uint16_t>(platformError + 131);
    switch (platformError) {
    case errorSharingViolation:
    case 145:  // folder not empty
    case 183:  // already exists
        return 5;
    default: return static_cast<std::uint16_t>(platformError);
    }
}
