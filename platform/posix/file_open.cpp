#include "platform/file_open.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include "platform/posix/error_numbers.h"
#include "platform/posix/held_files.h"
#include "platform/posix/retried_call.h"
#include "platform/posix/system_calls.h"

namespace {

constexpr int pathCapacity = 256;
constexpr int firstFreeDescriptor = 3;

struct PosixPath {
    char text[pathCapacity];
};

// A name may separate its parts with '\' as well as '/'; the file system
// knows only '/'.
PosixPath posixPathOf(const char* name)
{
    PosixPath path{};
    for (int i = 0; i < pathCapacity - 1 && name[i] != 0; i++) path.text[i] = name[i] == '\\' ? '/' : name[i];
    return path;
}

// ENOENT says nothing about which part is missing: a missing folder on the
// way is errorPathNotFound, a missing last part errorFileNotFound.
std::uint32_t missingPartError(const PosixPath& path)
{
    PosixPath folder = path;
    int cut = -1;
    for (int i = 0; folder.text[i] != 0; i++)
        if (folder.text[i] == '/') cut = i;
    if (cut < 0) return errorFileNotFound;
    folder.text[cut == 0 ? 1 : cut] = 0;
    struct stat status;
    if (retriedCall([&] { return systemCalls.stat(folder.text, &status); }) == 0 && S_ISDIR(status.st_mode))
        return errorFileNotFound;
    return errorPathNotFound;
}

std::uint32_t openError(int errnoValue, const PosixPath& path)
{
    return errnoValue == ENOENT ? missingPartError(path) : errorNumberFromErrno(errnoValue);
}

OpenResult failed(std::uint32_t error) { return {noHandle, error}; }

OpenResult closeAndFail(int fd, std::uint32_t error)
{
    forgetHeldFile(fd);
    systemCalls.close(fd);
    return failed(error);
}

// A closed standard descriptor must not lend its number to a file.
int moveAboveStandardDescriptors(int fd)
{
    if (fd >= firstFreeDescriptor) return fd;
    int moved = retriedCall([&] { return systemCalls.dupAbove(fd, firstFreeDescriptor); });
    int saved = errno;
    systemCalls.close(fd);
    errno = saved;
    return moved;
}

// The file system has no locks (an NFS mount without a lock service, say).
bool cannotLock(int errnoValue) { return errnoValue == ENOLCK || errnoValue == EOPNOTSUPP || errnoValue == ENOSYS; }

// Regular files are held exclusively; devices, pipes and the like are shared
// as they are. A file this process holds already is refused by its identity;
// one held by another process by its lock, which fails at once (EWOULDBLOCK),
// never waits. Where the file system cannot lock, the identity is all there
// is: the program's own files are still never emptied, but another process's
// open is not seen.
std::uint32_t holdWithoutSharing(int fd, const struct stat& status)
{
    if (!S_ISREG(status.st_mode)) return errorSuccess;
    if (isHeldFile(status)) return errorSharingViolation;
    if (retriedCall([&] { return systemCalls.flock(fd, LOCK_EX | LOCK_NB); }) != 0) {
        if (errno == EWOULDBLOCK) return errorSharingViolation;
        if (!cannotLock(errno)) return errorNumberFromErrno(errno);
    }
    return noteHeldFile(fd, status) ? errorSuccess : errorTooManyOpenFiles;
}

OpenResult openHeld(const char* name, int flags, bool empty)
{
    PosixPath path = posixPathOf(name);
    int fd = retriedCall([&] { return systemCalls.open(path.text, flags | O_NOCTTY, 0666); });
    if (fd < 0) return failed(openError(errno, path));
    fd = moveAboveStandardDescriptors(fd);
    if (fd < 0) return failed(errorNumberFromErrno(errno));
    struct stat status;
    if (retriedCall([&] { return systemCalls.fstat(fd, &status); }) != 0)
        return closeAndFail(fd, errorNumberFromErrno(errno));
    if (S_ISDIR(status.st_mode)) return closeAndFail(fd, errorAccessDenied);
    std::uint32_t error = holdWithoutSharing(fd, status);
    if (error != errorSuccess) return closeAndFail(fd, error);
    // Emptied only once held, so a second name for a file that is open
    // already (a link, say) can never empty it.
    if (empty && S_ISREG(status.st_mode) && retriedCall([&] { return systemCalls.ftruncate(fd, 0); }) != 0)
        return closeAndFail(fd, errorNumberFromErrno(errno));
    return {fd, errorSuccess};
}

}  // namespace

OpenResult openExistingForReading(const char* name) { return openHeld(name, O_RDONLY, false); }

OpenResult createOrEmptyForWriting(const char* name) { return openHeld(name, O_WRONLY | O_CREAT, true); }
