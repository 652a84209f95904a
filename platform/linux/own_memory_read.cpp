#include "platform/posix/system_calls.h"

#include <sys/uio.h>
#include <unistd.h>

// Linux reads a process's memory through the kernel, which fails the read
// with EFAULT where a page is not mapped or not readable.
ssize_t readOwnMemoryCall(void* local, const void* address, size_t count)
{
    struct iovec to = {local, count};
    struct iovec from = {const_cast<void*>(address), count};
    return ::process_vm_readv(::getpid(), &to, 1, &from, 1, 0);
}
