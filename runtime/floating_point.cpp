/*
 * Resets floating-point state by reloading the platform's control state, at start-up and before
 * stops.
 */
#include "runtime/floating_point.h"

#include "platform/floating_point_unit.h"

void resetFloatingPoint() { loadFloatingPointControl(); }
