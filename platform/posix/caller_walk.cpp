#include "platform/caller_walk.h"

#include "platform/frame_record.h"

// Every routine keeps its frame pointer, so the frame pointer leads to the
// record its prologue left.
bool stepToCaller(CallFrame& frame) { return stepByFrameRecord(frame); }

CallFrame callingLevel()
{
    CallFrame frame = {0, 0, reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0))};
    if (!stepToCaller(frame)) return {0, 0, 0};
    return frame;
}
