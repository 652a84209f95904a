#pragma once
// Every system call of the platform layer goes through this one table, so a
// test build can replace any entry (to fail the Nth write, say, or to end a
// run without ending the process).

#include <poll.h>
#include <sys/stat.h>
#include <sys/types.h>

struct SystemCalls {
    int (*open)(const char* path, int flags, mode_t mode);
    ssize_t (*read)(int fd, void* buffer, size_t count);
    ssize_t (*write)(int fd, const void* bytes, size_t count);
    int (*close)(int fd);
    int (*fstat)(int fd, struct stat* status);
    int (*stat)(const char* path, struct stat* status);
    int (*flock)(int fd, int operation);
    int (*ftruncate)(int fd, off_t length);
    int (*dupAbove)(int fd, int lowest);  // fcntl(F_DUPFD)
    void (*exit)(int code);               // _exit; if a replacement returns, the process ends all the same
    int (*poll)(struct pollfd* handles, nfds_t count, int timeout);
};

extern SystemCalls systemCalls;

// The table as the process starts: the real calls.
extern const SystemCalls realSystemCalls;
