#pragma once
// aarch64: `stp x29, x30, [sp, #-size]!; mov x29, sp`. x29 points at the
// record (the caller's x29, then x30, the link register), which lies at the
// bottom of the routine's frame, so the caller's stack pointer after the
// return lies at or above the record's end: the walk takes the record's end
// as that stack pointer, a bound that grows from level to level like the true
// one.

#include <cstdint>

constexpr std::uintptr_t frameLinkSlot(std::uintptr_t framePointer) { return framePointer; }

constexpr std::uintptr_t returnAddressSlot(std::uintptr_t framePointer, std::uintptr_t)
{
    return framePointer + sizeof(std::uintptr_t);
}

constexpr std::uintptr_t callerStackPointer(std::uintptr_t framePointer, std::uintptr_t)
{
    return framePointer + 2 * sizeof(std::uintptr_t);
}

// __builtin_frame_address(0) gives the routine's own frame pointer.
constexpr int frameAddressLevel = 0;
