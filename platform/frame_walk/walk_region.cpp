/*
 * Holds the bounds of the stack that a walk may read and tests address ranges against them.
 */
#include "platform/frame_walk/walk_region.h"

#include "platform/caller_walk.h"

namespace {

// While this is 0, every address counts as outside and no record is read.
std::uintptr_t stackTop = 0;
std::uintptr_t setFloor = 0;

}  // namespace

void recordStackTop(const void* top) { stackTop = reinterpret_cast<std::uintptr_t>(top); }

void setWalkFloor(std::uintptr_t floor) { setFloor = floor; }

std::uintptr_t walkFloor()
{
    if (setFloor != 0) return setFloor;
    return reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
}

bool insideWalkRegion(std::uintptr_t address, std::uintptr_t size)
{
    if (address < walkFloor() || address >= stackTop) return false;
    // Subtracting cannot wrap, as address is below stackTop here; address + size could.
    return stackTop - address >= size;
}
