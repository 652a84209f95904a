#pragma once
// Releasing a handle that an open of file_open.h gave.

#include "platform/handle.h"

void closeHandle(PlatformHandle handle);
