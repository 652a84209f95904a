#include "platform/floating_point_unit.h"

void resetFloatingPoint() { asm volatile("msr fpcr, xzr\n\tmsr fpsr, xzr" : : : "memory"); }

// Nothing to learn: the unit is the same on every processor of the kind.
void detectProcessorFeatures() { resetFloatingPoint(); }
