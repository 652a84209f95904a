#pragma once
// The three standard handles, fetched once at start-up and kept for the run.

#include "platform/handle.h"

void fetchStandardHandles();

// noHandle before the handles are fetched.
PlatformHandle fetchedStandardHandle(StandardHandle which);

// True when the handle is one of the three standard handles.
bool isStandardHandle(PlatformHandle handle);
