/*
 * Supplies the POSIX side of the stream tests' handles: a pipe, a write-only null device, queries
 * on open descriptors and a page with a guard behind it.
 */
#include "support/test_handles.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/error_numbers.h"

TestPipe::TestPipe()
{
    int ends[2];
    // On failure both ends stay noHandle, which closeTestHandle skips.
    if (pipe2(ends, O_CLOEXEC) != 0) return;
    read_ = ends[0];
    write_ = ends[1];
}

bool TestPipe::put(const std::string& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(static_cast<int>(write_), bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // A refused write may follow a partial one, so false does not mean that nothing was
        // written.
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

std::string TestPipe::take(int capacity)
{
    std::string bytes(static_cast<std::size_t>(capacity), '\0');
    ssize_t n = ::read(static_cast<int>(read_), bytes.data(), bytes.size());
    // End of file and a failed read both give an empty string.
    bytes.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    return bytes;
}

PlatformHandle openWriteOnlyNullDevice() { return ::open("/dev/null", O_WRONLY | O_CLOEXEC); }

// read(2) on a descriptor not open for reading: EBADF.
const std::uint32_t readFromWriteOnlyError = errorInvalidHandle;

void closeTestHandle(PlatformHandle handle)
{
    if (handle != noHandle) ::close(static_cast<int>(handle));
}

// F_GETFD only asks for the descriptor's flags, so the check changes nothing.
bool handleIsOpen(PlatformHandle handle) { return ::fcntl(static_cast<int>(handle), F_GETFD) != -1; }

long long fileSizeOf(PlatformHandle handle)
{
    struct stat status;
    return ::fstat(static_cast<int>(handle), &status) == 0 ? static_cast<long long>(status.st_size) : -1;
}

GuardedPage mapGuardedPage()
{
    long size = sysconf(_SC_PAGESIZE);
    void* mapped =
        mmap(nullptr, 2 * static_cast<size_t>(size), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) return {nullptr, 0};
    auto* bytes = static_cast<std::uint8_t*>(mapped);
    // Reading past the first page now faults at once: with 4096-byte pages, bytes[4095] is
    // readable and bytes[4096] is not.
    mprotect(bytes + size, static_cast<size_t>(size), PROT_NONE);
    return {bytes, size};
}

// The mapping covers two pages although size names one.
void unmapGuardedPage(const GuardedPage& page) { munmap(page.bytes, 2 * static_cast<size_t>(page.size)); }
