#include "platform/posix/system_calls.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/uio.h>
#include <unistd.h>

namespace {

int openFile(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }
int dupAbove(int fd, int lowest) { return ::fcntl(fd, F_DUPFD, lowest); }

ssize_t readOwnMemory(void* local, const void* address, size_t count)
{
    struct iovec to = {local, count};
    struct iovec from = {const_cast<void*>(address), count};
    return ::process_vm_readv(::getpid(), &to, 1, &from, 1, 0);
}

}  // namespace

const SystemCalls realSystemCalls = {
    openFile, ::read, ::write, ::close, ::fstat, ::stat, ::flock, ::ftruncate, dupAbove, readOwnMemory, ::_exit, ::poll,
};

SystemCalls systemCalls = realSystemCalls;
