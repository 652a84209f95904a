#include "platform/floating_point_unit.h"

// fcsr: the rounding mode (frm, bits 5-7) to nearest and the accrued
// exception flags (fflags, bits 0-4) cleared. The processor has no
// floating-point traps to enable.
void resetFloatingPoint() { asm volatile("csrw fcsr, zero" : : : "memory"); }

// Nothing to learn: the unit is the same on every processor of the kind.
void detectProcessorFeatures() { resetFloatingPoint(); }
