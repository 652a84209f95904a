#pragma once
// Opening named files. A name comes as the user typed it: '\' and '/' both
// separate its parts, on every system. A file opened here is held without
// sharing: while it is open, every further open of it (by this process or
// another) fails with errorSharingViolation. An opened file never takes the
// place of a standard handle (on POSIX: descriptor 0, 1 or 2).

#include <cstdint>

#include "platform/handle.h"

struct OpenResult {
    PlatformHandle handle;  // noHandle on failure
    std::uint32_t error;    // 0 on success
};

// Where a POSIX file system cannot lock, a file is held against this
// process's own further opens only: its identity (device and inode) is
// compared with the files the process holds.

// The file must exist.
OpenResult openExistingForReading(const char* name);

// Creates the file, or empties an existing one once it is held.
OpenResult createOrEmptyForWriting(const char* name);
