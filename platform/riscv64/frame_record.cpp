#include "platform/frame_record.h"

// riscv64: a routine that calls saves ra and the caller's s0 at the top of its
// frame and points s0 just above them, at the stack pointer it was called
// with:
//   addi sp, sp, -size; sd ra, size-8(sp); sd s0, size-16(sp); addi s0, sp, size
// So the record (the caller's s0, then ra) lies right below the frame pointer,
// and the frame pointer is the caller's stack pointer after the return. (A
// leaf routine saves s0 alone, at s0 - 8: GCC keeps no record of ra there.)
const FrameRecordPlace frameRecordPlace = {-2 * static_cast<std::ptrdiff_t>(sizeof(std::uintptr_t)),
                                           -static_cast<std::ptrdiff_t>(sizeof(std::uintptr_t))};

bool stepByFrameRecord(CallFrame& frame)
{
    std::uintptr_t record = frame.framePointer + frameRecordPlace.link;
    FrameRecord saved{};
    if (!readFrameRecord(record, saved)) return false;
    frame = {saved.returnAddress, frame.framePointer, saved.link};
    return true;
}
