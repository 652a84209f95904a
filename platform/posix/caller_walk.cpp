#include "platform/caller_walk.h"

#include "platform/common/walk_region.h"
#include "platform/frame_record.h"

namespace {

// One saved word of the stack, read only where the walk may read.
bool readStackWord(std::uintptr_t address, std::uintptr_t& word)
{
    if (address % sizeof(void*) != 0 || !insideWalkRegion(address, sizeof(void*))) return false;
    word = *reinterpret_cast<const std::uintptr_t*>(address);
    return true;
}

}  // namespace

// Every routine keeps its frame pointer, so the frame pointer leads to the
// frame link and the return address its prologue saved.
bool stepToCaller(CallFrame& frame)
{
    std::uintptr_t framePointer = frame.framePointer;
    std::uintptr_t link = 0;
    std::uintptr_t returnAddress = 0;
    if (!readStackWord(frameLinkSlot(framePointer), link)) return false;
    if (!readStackWord(returnAddressSlot(framePointer, link), returnAddress)) return false;
    frame = {returnAddress, callerStackPointer(framePointer, link), link};
    return true;
}

// The compiler's frame address lies frameAddressLevel levels above this
// routine; two levels above it lies the caller's caller.
CallFrame callerOfCaller()
{
    CallFrame frame = {0, 0, reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0))};
    for (int level = frameAddressLevel; level < 2; level++)
        if (!stepToCaller(frame)) return {0, 0, 0};
    return frame;
}
