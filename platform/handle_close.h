#pragma once
// Releasing a handle that an open of file_open.h gave.

#include <cstdint>

#include "platform/handle.h"

// Releases the handle; the handle is gone whatever the result. The result is
// the platform's error number of a failed release, 0 on success: a file
// system may report only here that written data did not arrive (on POSIX an
// interrupted close counts as done).
std::uint32_t closeHandle(PlatformHandle handle);
