/*
 * Reads frame records from the stack, each only after a bounds check, and uses them to move a walk
 * one level up.
 */
#include "platform/frame_record.h"

#include "platform/frame_walk/walk_region.h"

bool readFrameRecord(std::uintptr_t address, FrameRecord& record)
{
    if (address % sizeof(void*) != 0 || !insideWalkRegion(address, sizeof(FrameRecord))) return false;
    record = *reinterpret_cast<const FrameRecord*>(address);
    return true;
}

bool stepByRecordAtFramePointer(CallFrame& frame)
{
    FrameRecord record{};
    if (!readFrameRecord(frame.framePointer, record)) return false;
    // With 8-byte pointers, a frame pointer of 0x1000 gives the caller a stack pointer of 0x1010.
    frame = {record.returnAddress, frame.framePointer + sizeof(FrameRecord), record.link};
    return true;
}
