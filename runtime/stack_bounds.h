#pragma once
// Where the frames that a caller walk may read lie: below the start-up's own
// frame, and above the walk's floor.

#include <cstdint>

void recordStackTop(const void* top);

// The lowest address a walk may read: the one set for it (a fault's stack
// pointer), or else the walker's own stack position.
void setWalkFloor(std::uintptr_t floor);
[[gnu::noinline]] std::uintptr_t walkFloor();

// A frame record (link and return address) that lies wholly inside
// [lowest, top of the stack) and is word-aligned.
bool frameInsideStack(std::uintptr_t frame, std::uintptr_t lowest);
