#include "platform/linux/own_memory_read.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/uio.h>
#include <unistd.h>

#include "platform/posix/system_calls.h"

ssize_t readOwnMemoryThroughPipe(void* local, const void* address, size_t count)
{
    if (count > PIPE_BUF) {
        errno = EINVAL;
        return -1;
    }
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) return -1;
    ssize_t copied = ::write(ends[1], address, count);
    if (copied == static_cast<ssize_t>(count)) copied = ::read(ends[0], local, count);
    int error = errno;
    ::close(ends[0]);
    ::close(ends[1]);
    errno = error;
    return copied;
}

// Linux reads a process's memory through the kernel, which fails the read
// with EFAULT where a page is not mapped or not readable.
ssize_t readOwnMemoryCall(void* local, const void* address, size_t count)
{
    struct iovec to = {local, count};
    struct iovec from = {const_cast<void*>(address), count};
    ssize_t copied = ::process_vm_readv(::getpid(), &to, 1, &from, 1, 0);
    if (copied >= 0 || (errno != ENOSYS && errno != EPERM)) return copied;
    return readOwnMemoryThroughPipe(local, address, count);
}
