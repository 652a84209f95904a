#pragma once
// The floating-point environment of the whole process.

// Loads the processor's floating-point control state (see
// platform/floating_point_unit.h).
void resetFloatingPoint();
