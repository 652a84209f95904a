#pragma once
// The walk over the callers of a point in the program, one level at a time,
// and the stack region that the walk may read. Frame links on POSIX; the
// unwind data of the image on Windows (each system's caller_walk.cpp).

#include <cstdint>

// One level of the walk: a point in a routine, with the stack pointer and the
// frame pointer it had there.
struct CallFrame {
    std::uintptr_t instructionAddress;
    std::uintptr_t stackPointer;
    std::uintptr_t framePointer;
};

// The top of the stack that the walk may read: the start-up's own frame.
void recordStackTop(const void* top);

// The lowest address a walk may read: the one set for it (a fault's stack
// pointer, after the thread has moved to another stack), or else the
// walker's own stack position. 0 takes the set floor away.
void setWalkFloor(std::uintptr_t floor);
[[gnu::noinline]] std::uintptr_t walkFloor();

// Moves the frame to its caller: the return address into the caller, the
// caller's stack pointer right after the return and its frame pointer (its
// frame link, null at the outermost level). False when the frame lies outside
// the readable stack; nothing is read then, so a bad frame never faults.
bool stepToCaller(CallFrame& frame);

// The level of the routine that calls this, at the return point of the call,
// with its stack pointer after the return and its frame pointer. All zero
// when the walk region does not hold it.
[[gnu::noinline]] CallFrame callingLevel();

// The level of the caller of the routine that calls this: the return address
// into it, its stack pointer and its frame pointer. All zero when the walk
// region does not hold it.
[[gnu::noinline]] CallFrame callerOfCaller();
