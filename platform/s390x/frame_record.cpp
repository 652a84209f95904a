#include "platform/frame_record.h"

#include "platform/frame_walk/walk_region.h"

namespace {

// Where a routine saves r14, the return register, in its caller's frame.
constexpr std::uintptr_t savedReturnRegister = 112;

}  // namespace

// s390x, built with -mbackchain: a routine saves its registers r6 to r15 in
// the save area of its caller's frame (r14 at offset 112), then lowers r15 by
// its frame size and stores the caller's r15 at offset 0 of its own frame, the
// back chain. A level's frame pointer here is the address of its caller's
// frame, the stack pointer it was called with (what __builtin_frame_address(0)
// gives): there lie the caller's own back chain (the caller's frame pointer)
// and, at offset 112, the return address into the caller. The start-up calls
// the driver from a frame whose back chain is null.
const FrameRecordPlace frameRecordPlace = {0, savedReturnRegister};

bool stepByFrameRecord(CallFrame& frame)
{
    std::uintptr_t callerFrame = frame.framePointer;
    if (callerFrame % sizeof(void*) != 0 ||
        !insideWalkRegion(callerFrame, savedReturnRegister + sizeof(std::uintptr_t)))
        return false;
    auto words = reinterpret_cast<const std::uintptr_t*>(callerFrame);
    frame = {words[savedReturnRegister / sizeof(std::uintptr_t)], callerFrame, words[0]};
    return true;
}
