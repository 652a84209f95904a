/*
 * Gives the tests direct Windows calls for pipes, handles and memory pages, apart from the
 * platform layer's own reading and writing. Kernel handles travel as PlatformHandle and are cast
 * back by kernelHandle just before each call. Most failures come back as values, such as noHandle,
 * false, -1 or an empty string, for the test to check.
 */
#include "support/test_handles.h"

#include <windows.h>

#include "platform/error_numbers.h"

namespace {

HANDLE kernelHandle(PlatformHandle handle) { return reinterpret_cast<HANDLE>(handle); }

}  // namespace

TestPipe::TestPipe()
{
    HANDLE read = nullptr;
    HANDLE write = nullptr;
    if (!CreatePipe(&read, &write, nullptr, 0)) return;
    read_ = reinterpret_cast<PlatformHandle>(read);
    write_ = reinterpret_cast<PlatformHandle>(write);
}

bool TestPipe::put(const std::string& bytes)
{
    DWORD done = 0;
    // Partial writes continue where they stopped; a successful write of zero bytes counts as
    // failure, since the loop would otherwise not advance.
    for (std::size_t from = 0; from < bytes.size(); from += done)
        if (!WriteFile(kernelHandle(write_), bytes.data() + from, static_cast<DWORD>(bytes.size() - from), &done,
                       nullptr) ||
            done == 0)
            return false;
    return true;
}

std::string TestPipe::take(int capacity)
{
    std::string bytes(static_cast<std::size_t>(capacity), '\0');
    DWORD count = 0;
    // Waits until bytes or the end arrive and may return fewer than capacity. A failed read and
    // the end of the data both give an empty string.
    if (!ReadFile(kernelHandle(read_), bytes.data(), static_cast<DWORD>(capacity), &count, nullptr)) count = 0;
    bytes.resize(count);
    return bytes;
}

PlatformHandle openWriteOnlyNullDevice()
{
    HANDLE handle = CreateFileA("NUL", GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    // CreateFileA reports failure with INVALID_HANDLE_VALUE, not null, so it is translated to
    // noHandle.
    return handle == INVALID_HANDLE_VALUE ? noHandle : reinterpret_cast<PlatformHandle>(handle);
}

// ReadFile on a handle without read access.
const std::uint32_t readFromWriteOnlyError = errorAccessDenied;

void closeTestHandle(PlatformHandle handle)
{
    if (handle != noHandle) CloseHandle(kernelHandle(handle));
}

bool handleIsOpen(PlatformHandle handle)
{
    // The flags are not used; the call serves as a probe that fails on a handle that is not open.
    DWORD flags = 0;
    return GetHandleInformation(kernelHandle(handle), &flags) != 0;
}

long long fileSizeOf(PlatformHandle handle)
{
    LARGE_INTEGER size = {};
    return GetFileSizeEx(kernelHandle(handle), &size) ? size.QuadPart : -1;
}

GuardedPage mapGuardedPage()
{
    SYSTEM_INFO system = {};
    GetSystemInfo(&system);
    SIZE_T size = system.dwPageSize;
    // Both pages come from one allocation, so they are adjacent. With pages of 4096 bytes,
    // bytes[4095] is usable and touching bytes[4096] faults.
    auto* bytes = static_cast<std::uint8_t*>(VirtualAlloc(nullptr, 2 * size, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
    if (bytes == nullptr) return {nullptr, 0};
    DWORD old = 0;
    VirtualProtect(bytes + size, size, PAGE_NOACCESS, &old);
    return {bytes, static_cast<long>(size)};
}

// MEM_RELEASE requires a size of 0 and frees the whole allocation, guard page included.
void unmapGuardedPage(const GuardedPage& page) { VirtualFree(page.bytes, 0, MEM_RELEASE); }
