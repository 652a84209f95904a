#include "platform/floating_point_unit.h"

// FPSCR cleared: rounding to nearest, every exception trap off (the software
// arithmetic raises the stops itself), no flush to zero, no default NaN, the
// cumulative flags cleared.
void resetFloatingPoint() { asm volatile("vmsr fpscr, %0" : : "r"(0u) : "memory"); }

// Nothing to learn: the unit is the same on every processor of the kind.
void detectProcessorFeatures() { resetFloatingPoint(); }
