#pragma once
// riscv64: a routine that calls saves ra and the caller's s0 at the top of its
// frame and points s0 just above them, at the caller's stack pointer:
//   addi sp, sp, -size; sd ra, size-8(sp); sd s0, size-16(sp); addi s0, sp, size
// So the return address lies at s0 - 8, the caller's frame pointer at s0 - 16,
// and s0 itself is the caller's stack pointer after the return.
// A leaf routine (one that calls nothing) saves s0 alone, at s0 - 8: the
// compiler keeps no record of ra there, so a walk must not start inside one.

#include <cstdint>

constexpr std::uintptr_t frameLinkSlot(std::uintptr_t framePointer) { return framePointer - 2 * sizeof(std::uintptr_t); }

constexpr std::uintptr_t returnAddressSlot(std::uintptr_t framePointer, std::uintptr_t)
{
    return framePointer - sizeof(std::uintptr_t);
}

constexpr std::uintptr_t callerStackPointer(std::uintptr_t framePointer, std::uintptr_t) { return framePointer; }

// __builtin_frame_address(0) gives the routine's own frame pointer.
constexpr int frameAddressLevel = 0;
