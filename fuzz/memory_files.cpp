/*
 * Serves file, pipe and poll calls from the shared memoryWorld. installMemoryCalls resets that
 * state and fills the systemCalls table; from then on an open turns a known name into a fixed
 * handle, and reads and writes pick their buffer by that handle. Names and input must be set after
 * the install, since it wipes them.
 */
#include "fuzz/memory_files.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>

#include "platform/posix/system_calls.h"

MemoryWorld memoryWorld;

namespace {

int memoryOpen(const char* path, int flags, mode_t)
{
    // Only O_WRONLY counts as writing, so an O_RDWR open is matched against the input name.
    bool writing = (flags & O_ACCMODE) == O_WRONLY;
    if (writing && memoryWorld.outputName == path) {
        memoryWorld.outputCreated = true;
        return memoryOutputHandle;
    }
    if (!writing && memoryWorld.inputName == path) {
        memoryWorld.inputOffset = 0;
        return memoryInputHandle;
    }
    errno = writing ? EACCES : ENOENT;
    return -1;
}

ssize_t handOut(const std::uint8_t* bytes, std::size_t size, std::size_t& offset, void* buffer, std::size_t count)
{
    // The offset never passes size, so this cannot wrap. With 600 bytes, a readPiece of 256 and a
    // large count, successive reads give 256, 256, 88 and then 0, the end of file.
    std::size_t n = size - offset;
    if (n > count) n = count;
    if (n > memoryWorld.readPiece) n = memoryWorld.readPiece;
    // An empty input may come with a null pointer, which memcpy must not get even for zero bytes.
    if (n > 0) std::memcpy(buffer, bytes + offset, n);
    offset += n;
    return static_cast<ssize_t>(n);
}

ssize_t memoryRead(int fd, void* buffer, std::size_t count)
{
    if (fd == 0) {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(memoryWorld.standardInput.data());
        return handOut(bytes, memoryWorld.standardInput.size(), memoryWorld.standardInputOffset, buffer, count);
    }
    if (fd == memoryInputHandle)
        return handOut(memoryWorld.input, memoryWorld.inputSize, memoryWorld.inputOffset, buffer, count);
    errno = EBADF;
    return -1;
}

ssize_t memoryWrite(int fd, const void* bytes, std::size_t count)
{
    const char* text = static_cast<const char*>(bytes);
    if (fd == 1 || fd == 2) {
        memoryWorld.standardOutput.append(text, count);
    } else if (fd == memoryOutputHandle) {
        memoryWorld.output.append(text, count);
    } else {
        errno = EBADF;
        return -1;
    }
    return static_cast<ssize_t>(count);
}

int memoryClose(int) { return 0; }

// The standard handles are pipes, the two files plain files; each handle is
// a file of its own (its own inode), as the platform's identity check of the
// files it holds expects of two different names.
int memoryFstat(int fd, struct stat* status)
{
    std::memset(status, 0, sizeof *status);
    status->st_mode = (fd == memoryInputHandle || fd == memoryOutputHandle) ? S_IFREG : S_IFIFO;
    status->st_ino = static_cast<ino_t>(fd) + 1;
    return 0;
}

int memoryStat(const char*, struct stat*)
{
    errno = ENOENT;
    return -1;
}

int memoryFlock(int, int) { return 0; }

int memoryFtruncate(int fd, off_t)
{
    // The length is ignored: the output is emptied whole, and later writes append from its start.
    if (fd == memoryOutputHandle) memoryWorld.output.clear();
    return 0;
}

int memoryDupAbove(int, int)
{
    errno = EMFILE;
    return -1;
}

// Memory is always ready: nothing here ever waits.
int memoryPoll(pollfd* handles, nfds_t count, int)
{
    for (nfds_t i = 0; i < count; i++) handles[i].revents = handles[i].events;
    return static_cast<int>(count);
}

}  // namespace

void installMemoryCalls()
{
    memoryWorld = MemoryWorld{};
    // Taken before the table is overwritten, so the exit entry in force survives the install.
    void (*exit)(int) = systemCalls.exit;
    systemCalls = {memoryOpen, memoryRead,  memoryWrite,     memoryClose,    memoryFstat,
                   memoryStat, memoryFlock, memoryFtruncate, memoryDupAbove, realSystemCalls.readOwnMemory,
                   exit,       memoryPoll};
}
