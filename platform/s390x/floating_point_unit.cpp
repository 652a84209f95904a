#include "platform/floating_point_unit.h"

// FPC cleared: no exception mask set (no trap: the software arithmetic raises
// the stops itself), the flags and the data-exception code cleared, binary
// rounding to nearest.
void resetFloatingPoint() { asm volatile("sfpc %0" : : "d"(0u) : "memory"); }

// Nothing to learn: the unit is the same on every processor of the kind.
void detectProcessorFeatures() { resetFloatingPoint(); }
