#pragma once
// The part of the stack that a caller walk may read, for the walks of both
// platforms.

#include <cstdint>

// True when size bytes at address lie between the walk's floor and the
// recorded top of the stack.
bool insideWalkRegion(std::uintptr_t address, std::uintptr_t size);
