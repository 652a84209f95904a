#include "platform/frame_record.h"

#include "platform/frame_walk/walk_region.h"

// armhf, ARM code with the APCS frame: every routine starts with
//   mov ip, sp; push {fp, ip, lr, pc}; sub fp, ip, #4
// so fp points at the saved pc, with below it the return address (lr), the
// stack pointer the routine was called with (ip) and the caller's fp. The
// caller's stack pointer after the return lies right above fp.
const FrameRecordPlace frameRecordPlace = {-3 * static_cast<std::ptrdiff_t>(sizeof(std::uintptr_t)),
                                           -static_cast<std::ptrdiff_t>(sizeof(std::uintptr_t))};

bool stepByFrameRecord(CallFrame& frame)
{
    constexpr std::uintptr_t recordWords = 3;
    std::uintptr_t record = frame.framePointer + frameRecordPlace.link;
    if (record % sizeof(std::uintptr_t) != 0 || !insideWalkRegion(record, recordWords * sizeof(std::uintptr_t)))
        return false;
    auto words = reinterpret_cast<const std::uintptr_t*>(record);
    frame = {words[recordWords - 1], frame.framePointer + sizeof(std::uintptr_t), words[0]};
    return true;
}
