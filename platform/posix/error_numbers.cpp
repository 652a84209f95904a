#include "platform/posix/error_numbers.h"

#include <cerrno>

namespace {

struct ErrnoMapping {
    int errnoValue;
    std::uint32_t errorNumber;
};

// ENOENT is settled by the open itself (missing file or missing folder);
// here it stands for a missing file. EINTR and EAGAIN never get here: the
// calls are run again (retried_call.h).
constexpr ErrnoMapping errnoMappings[] = {
    {ENOENT, errorFileNotFound},
    {ENOTDIR, errorPathNotFound},
    {EMFILE, errorTooManyOpenFiles},
    {ENFILE, errorTooManyOpenFiles},
    {EACCES, errorAccessDenied},
    {EPERM, errorAccessDenied},
    {EISDIR, errorAccessDenied},
    {EBADF, errorInvalidHandle},
    {ENOMEM, errorNotEnoughMemory},
    {EROFS, errorWriteProtect},
    {ENXIO, errorNotReady},
    {ENODEV, errorNotReady},
    {EIO, errorGeneralFailure},
    {ETXTBSY, errorSharingViolation},
    {EBUSY, errorSharingViolation},
    {EINVAL, errorInvalidParameter},
    {EPIPE, errorBrokenPipe},
    {ENOSPC, errorDiskFull},
    {EDQUOT, errorDiskFull},
    {EFBIG, errorDiskFull},
    {ENAMETOOLONG, errorInvalidName},
    {EILSEQ, errorInvalidName},
    {ELOOP, errorCantResolveFileName},
};

}  // namespace

std::uint32_t errorNumberFromErrno(int errnoValue)
{
    for (const ErrnoMapping& mapping : errnoMappings)
        if (mapping.errnoValue == errnoValue) return mapping.errorNumber;
    return errorGeneralFailure;
}
