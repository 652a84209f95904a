#include "platform/floating_point_unit.h"

bool processorReportsSse() { return false; }

// Never called: no s390x processor reports SSE.
void probeSse() {}

// FPC cleared: no exception mask set (no trap: the software arithmetic raises
// the stops itself), the flags and the data-exception code cleared, binary
// rounding to nearest.
void loadFloatingPointControl(bool)
{
    asm volatile("sfpc %0" : : "d"(0u) : "memory");
}
