#include "platform/own_memory.h"

#include <windows.h>

bool readOwnMemory(std::uintptr_t address, std::uint8_t* bytes, int count)
{
    if (count <= 0) return count == 0;
    SIZE_T copied = 0;
    BOOL done = ReadProcessMemory(GetCurrentProcess(), reinterpret_cast<LPCVOID>(address), bytes,
                                  static_cast<SIZE_T>(count), &copied);
    return done && copied == static_cast<SIZE_T>(count);
}
