#pragma once
// x86-64: `push rbp; mov rbp, rsp` right below the return address that the
// call pushed. rbp points at the record (the caller's rbp, then the return
// address), and the caller's stack pointer after the return lies right above
// it.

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
