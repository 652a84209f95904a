#include "platform/own_memory.h"

#include <windows.h>

#include "platform/windows/system_calls.h"

namespace {

constexpr DWORD unreadable = PAGE_NOACCESS | PAGE_GUARD;

// Every page of the range is committed and readable. Wine's ReadProcessMemory
// on the own process reads pages without access as well, so the answer comes
// from the pages' protection first, the same on Windows and under Wine.
bool readableRange(std::uintptr_t address, std::uintptr_t count)
{
    std::uintptr_t end = address + count;
    if (end < address) return false;
    while (address < end) {
        MEMORY_BASIC_INFORMATION region = {};
        if (VirtualQuery(reinterpret_cast<LPCVOID>(address), &region, sizeof region) == 0) return false;
        if (region.State != MEM_COMMIT || region.Protect == 0 || (region.Protect & unreadable) != 0) return false;
        address = reinterpret_cast<std::uintptr_t>(region.BaseAddress) + region.RegionSize;
    }
    return true;
}

}  // namespace

bool readOwnMemory(std::uintptr_t address, std::uint8_t* bytes, int count)
{
    if (count <= 0) return count == 0;
    if (!readableRange(address, static_cast<std::uintptr_t>(count))) return false;
    SIZE_T copied = 0;
    BOOL done = systemCalls.readProcessMemory(GetCurrentProcess(), reinterpret_cast<LPCVOID>(address), bytes,
                                              static_cast<SIZE_T>(count), &copied);
    return done && copied == static_cast<SIZE_T>(count);
}
