/*
 * Fills the table of system calls with the real ones and makes the replaceable copy that callers
 * use.
 */
#include "platform/posix/system_calls.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// The C library's open and fcntl are variadic, so fixed signatures wrap them.
int openFile(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }
int dupAbove(int fd, int lowest) { return ::fcntl(fd, F_DUPFD, lowest); }

}  // namespace

// Entries are positional and must follow the member order of SystemCalls.
const SystemCalls realSystemCalls = {
    openFile, ::read,      ::write,  ::close,           ::fstat, ::stat,
    ::flock,  ::ftruncate, dupAbove, readOwnMemoryCall, ::_exit, ::poll,
};

SystemCalls systemCalls = realSystemCalls;
