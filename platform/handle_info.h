#pragma once
// What a handle is, and the three standard handles.

#include "platform/handle.h"

PlatformHandle standardHandle(StandardHandle which);

// A terminal, /dev/null, /dev/full: what the system calls a character device.
bool isCharacterDevice(PlatformHandle handle);
