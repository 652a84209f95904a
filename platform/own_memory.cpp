/*
 * Copies the process's own memory through a system call, which reports an unreadable address as an
 * error.
 */
#include "platform/own_memory.h"

#include <sys/uio.h>
#include <unistd.h>

bool readOwnMemory(std::uintptr_t address, std::uint8_t* bytes, int count)
{
    if (count <= 0) return count == 0;
    struct iovec local = {bytes, static_cast<size_t>(count)};
    struct iovec remote = {reinterpret_cast<void*>(address), static_cast<size_t>(count)};
    ssize_t copied = process_vm_readv(getpid(), &local, 1, &remote, 1, 0);
    // A partial copy counts as failure, as does -1.
    return copied == count;
}
