#include "platform/frame_record.h"

// x86-64: `push rbp; mov rbp, rsp` right below the return address that the
// call pushed. rbp points at the record (rbp, then the return address), and
// the caller's stack pointer after the return lies right above it.
const FrameRecordPlace frameRecordPlace = {0, sizeof(std::uintptr_t)};

bool stepByFrameRecord(CallFrame& frame) { return stepByRecordAtFramePointer(frame); }
