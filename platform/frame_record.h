#pragma once
// The frame record that a routine's prologue leaves by its frame pointer: the
// caller's frame link and the return address into the caller. Where the
// record lies against the frame pointer, and where the caller's stack pointer
// stands after the return, are the processor's
// (platform/<processor>/frame_record.cpp).

#include <cstddef>
#include <cstdint>

#include "platform/caller_walk.h"

struct FrameRecord {
    std::uintptr_t link;           // the caller's frame pointer
    std::uintptr_t returnAddress;  // the return address into the caller
};

// Where a level's record lies against its frame pointer as the walk takes
// it, in bytes: the caller's frame link and the return address into the
// caller. Each processor's own, beside its step.
struct FrameRecordPlace {
    std::ptrdiff_t link;
    std::ptrdiff_t returnAddress;
};
extern const FrameRecordPlace frameRecordPlace;

// Reads the record at address: false, with nothing read, when it is
// misaligned or does not lie inside the walk region.
bool readFrameRecord(std::uintptr_t address, FrameRecord& record);

// Moves the frame to its caller by the record its frame pointer leads to:
// false, with nothing read, when that record lies outside the walk region.
// Each processor's own.
bool stepByFrameRecord(CallFrame& frame);

// The step of a processor whose frame pointer points at the record, with the
// caller's stack pointer after the return at or above the record's end (taken
// as the record's end).
bool stepByRecordAtFramePointer(CallFrame& frame);
