#include "platform/caller_walk.h"

#include "platform/common/walk_region.h"
#include "platform/frame_record.h"

// Every routine keeps its frame pointer, so the frame pointer leads to the
// record its prologue pushed.
bool stepToCaller(CallFrame& frame)
{
    std::uintptr_t record = frame.framePointer;
    if (record % sizeof(void*) != 0 || !insideWalkRegion(record, sizeof(FrameRecord))) return false;
    FrameRecord saved = *reinterpret_cast<const FrameRecord*>(record);
    frame = {saved.returnAddress, callerStackPointer(record), saved.link};
    return true;
}

CallFrame callerOfCaller()
{
    CallFrame frame = {0, 0, reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0))};
    for (int level = 0; level < 2; level++)
        if (!stepToCaller(frame)) return {0, 0, 0};
    return frame;
}
