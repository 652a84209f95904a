#pragma once
// The floating-point environment of the whole process.

extern bool sseAvailable;

// Loads the processor's floating-point control state (see
// platform/floating_point_unit.h), with SSE's when it is available.
void resetFloatingPoint();
