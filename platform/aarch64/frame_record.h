#pragma once
// aarch64: `stp x29, x30, [sp, #-size]!; mov x29, sp`. x29 points at the
// record, which lies at the bottom of the routine's frame, so the caller's
// stack pointer after the return lies at or above the record's end: the walk
// takes the record's end as that stack pointer, a bound that grows from level
// to level like the true one.

#include <cstdint>

struct FrameRecord {
    std::uintptr_t link;           // the caller's x29
    std::uintptr_t returnAddress;  // x30, the link register
};

constexpr std::uintptr_t callerStackPointer(std::uintptr_t record) { return record + sizeof(FrameRecord); }
