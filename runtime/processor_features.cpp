/*
 * Forwards processor feature detection to the platform's floating-point set-up.
 */
#include "runtime/processor_features.h"

#include "platform/floating_point_unit.h"

void detectProcessorFeatures() { setUpFloatingPoint(); }
