#pragma once
// Children of a test process on POSIX: how one ended, and a piece of a test
// run in a forked child (to change limits, identities or mounts without
// touching the test process).

#include <functional>
#include <sys/types.h>

struct ChildEnd {
    int exitCode = -1;  // -1 when a signal ended it
    int signal = 0;
};

// Waits for the child to end (through interrupted waits).
ChildEnd waitForChild(pid_t child);

// The child's exit code, or 128 + the signal that ended it.
int runInChild(const std::function<int()>& body);
