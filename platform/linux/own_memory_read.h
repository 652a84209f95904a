#pragma once
// How Linux reads the process's own memory where process_vm_readv is
// refused (a seccomp filter; QEMU's user mode, which has no such call): a
// pipe copies the bytes, and the write into it fails with EFAULT where an
// address is not readable. At most PIPE_BUF bytes.

#include <sys/types.h>

ssize_t readOwnMemoryThroughPipe(void* local, const void* address, size_t count);
