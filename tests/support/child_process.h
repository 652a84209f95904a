#pragma once
// Runs a piece of a test in a forked child (to change limits, identities or
// mounts without touching the test process) and gives back its exit code.

#include <functional>

// The child's exit code, or 128 + the signal that ended it.
int runInChild(const std::function<int()>& body);
