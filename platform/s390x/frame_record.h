#pragma once
// s390x, built with -mbackchain: a routine saves its registers r6 to r15 in the
// save area of its caller's frame (r14, the return register, at offset 112),
// then lowers r15 by its frame size and stores the caller's r15 at offset 0 of
// its own frame, the back chain; r11, the frame pointer, is the lowered r15.
// So the frame pointer leads to the caller's frame, and the caller's frame to
// the return address into it. The caller's stack pointer after the return is
// its own frame's address.

#include <cstdint>

constexpr std::uintptr_t savedReturnRegisterOffset = 112;

constexpr std::uintptr_t frameLinkSlot(std::uintptr_t framePointer) { return framePointer; }

constexpr std::uintptr_t returnAddressSlot(std::uintptr_t, std::uintptr_t link)
{
    return link + savedReturnRegisterOffset;
}

constexpr std::uintptr_t callerStackPointer(std::uintptr_t, std::uintptr_t link) { return link; }

// __builtin_frame_address(0) gives the address the routine was called with in
// r15, its caller's frame: the frame pointer one level up.
constexpr int frameAddressLevel = 1;
