/*
 * Holds the bounds between which a caller walk may read frame records.
 */
#include "runtime/stack_bounds.h"

namespace {

std::uintptr_t stackTop = 0;
std::uintptr_t setFloor = 0;
constexpr std::uintptr_t frameRecordSize = 2 * sizeof(void*);

}  // namespace

void recordStackTop(const void* top) { stackTop = reinterpret_cast<std::uintptr_t>(top); }

void setWalkFloor(std::uintptr_t floor) { setFloor = floor; }

std::uintptr_t walkFloor()
{
    // Zero means that no floor was set.
    if (setFloor != 0) return setFloor;
    return reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
}

bool frameInsideStack(std::uintptr_t frame, std::uintptr_t lowest)
{
    if (frame % sizeof(void*) != 0) return false;
    if (frame < lowest || frame >= stackTop) return false;
    // The check above keeps this subtraction from wrapping. With 8-byte pointers a record needs 16
    // bytes: a frame 8 below the top is refused, one 16 below is accepted.
    return stackTop - frame >= frameRecordSize;
}
