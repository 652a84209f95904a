#pragma once
// What a handle is, the three standard handles, and releasing a handle.

#include "platform/handle.h"

PlatformHandle standardHandle(StandardHandle which);

// A terminal, /dev/null, /dev/full: what the system calls a character device.
bool isCharacterDevice(PlatformHandle handle);

void closeHandle(PlatformHandle handle);
