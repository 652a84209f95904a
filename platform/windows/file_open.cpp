#include "platform/file_open.h"

#include "platform/error_numbers.h"
#include "platform/windows/system_calls.h"
#include "platform/windows/windows_handle.h"

namespace {

// No sharing, an inheritable handle, attributes of a normal file. A name that
// is a folder fails with ERROR_ACCESS_DENIED.
OpenResult openWithoutSharing(const char* name, DWORD access, DWORD creation)
{
    SECURITY_ATTRIBUTES security = {};
    security.nLength = sizeof security;
    security.bInheritHandle = TRUE;
    HANDLE handle = systemCalls.createFile(name, access, 0, &security, creation, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE || handle == nullptr) return {noHandle, lastErrorNumber()};
    return {platformHandle(handle), errorSuccess};
}

}  // namespace

OpenResult openExistingForReading(const char* name) { return openWithoutSharing(name, GENERIC_READ, OPEN_EXISTING); }

OpenResult createOrEmptyForWriting(const char* name) { return openWithoutSharing(name, GENERIC_WRITE, CREATE_ALWAYS); }
