#pragma once
// The kernel handle behind a platform handle, for the Windows layer.

#include <windows.h>

#include "platform/handle.h"

inline HANDLE kernelHandle(PlatformHandle handle) { return reinterpret_cast<HANDLE>(handle); }

inline PlatformHandle platformHandle(HANDLE handle) { return reinterpret_cast<PlatformHandle>(handle); }

// GetLastError after a failed call; a call that failed without saying why
// still fails.
inline std::uint32_t lastErrorNumber()
{
    DWORD error = GetLastError();
    return error != 0 ? error : ERROR_GEN_FAILURE;
}
