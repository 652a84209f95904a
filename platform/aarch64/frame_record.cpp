#include "platform/frame_record.h"

// aarch64: `stp x29, x30, [sp, #-size]!; mov x29, sp`. x29 points at the
// record (x29, then the link register x30), which lies at the bottom of the
// routine's frame, so the caller's stack pointer after the return lies at or
// above the record's end: the walk takes the record's end as that stack
// pointer, a bound that grows from level to level like the true one.
const FrameRecordPlace frameRecordPlace = {0, sizeof(std::uintptr_t)};

bool stepByFrameRecord(CallFrame& frame) { return stepByRecordAtFramePointer(frame); }
