#include "runtime/floating_point.h"

#include "platform/floating_point_unit.h"

bool sseAvailable = false;

void resetFloatingPoint() { loadFloatingPointControl(sseAvailable); }
