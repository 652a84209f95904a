#pragma once
// What a handle is, the three standard handles, and releasing a handle.

#include <cstdint>

#include "platform/handle.h"

PlatformHandle standardHandle(StandardHandle which);

// A terminal, /dev/null, /dev/full: what the system calls a character device.
bool isCharacterDevice(PlatformHandle handle);

// Releases the handle; the handle is gone whatever the result. The result is
// the platform's error number of a failed release, 0 on success: a file
// system may report only here that written data did not arrive (on POSIX an
// interrupted close counts as done).
std::uint32_t closeHandle(PlatformHandle handle);
