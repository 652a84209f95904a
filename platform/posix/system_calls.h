#pragma once
// The system calls of the file services (with the wait for a ready handle),
// the own-memory read and the process exit go through this one table, so a
// test build can replace any entry (to fail the Nth write, say, or to end a
// run without ending the process).
//
// Outside it, and called directly: the signal set-up of processor_exception_delivery.cpp
// and process_control.cpp (sigaction, sigaltstack, raise, getrlimit, whose
// failures the program could not report anyway), and the _exit that follows
// a replaced exit entry that returned.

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
    int (*dupAbove)(int fd, int lowest);                                       // fcntl(F_DUPFD)
    ssize_t (*readOwnMemory)(void* local, const void* address, size_t count);  // readOwnMemoryCall
    void (*exit)(int code);  // _exit; if a replacement returns, the process ends all the same
    int (*poll)(struct pollfd* handles, nfds_t count, int timeout);
};

extern SystemCalls systemCalls;

// The system's call that copies count bytes of this process's memory at
// address to local, failing (-1) instead of faulting where an address is not
// readable: each POSIX system's own (Linux: platform/linux/).
ssize_t readOwnMemoryCall(void* local, const void* address, size_t count);

// The table as the process starts: the real calls.
extern const SystemCalls realSystemCalls;
