/*
 * Copies this process's own memory through the system call table, so an unreadable address gives
 * false, not a fault.
 */
#include "platform/own_memory.h"

#include "platform/posix/system_calls.h"

bool readOwnMemory(std::uintptr_t address, std::uint8_t* bytes, int count)
{
    if (count <= 0) return count == 0;
    auto size = static_cast<size_t>(count);
    // A short copy is a failure too.
    return systemCalls.readOwnMemory(bytes, reinterpret_cast<const void*>(address), size) == count;
}
