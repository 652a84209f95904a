#include "platform/frame_record.h"

// i386: `push ebp; mov ebp, esp` right below the return address that the
// call pushed. ebp points at the record (ebp, then the return address, four
// bytes each), and the caller's stack pointer after the return lies right
// above it.
const FrameRecordPlace frameRecordPlace = {0, sizeof(std::uintptr_t)};

bool stepByFrameRecord(CallFrame& frame) { return stepByRecordAtFramePointer(frame); }
