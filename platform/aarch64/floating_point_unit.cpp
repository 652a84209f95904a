#include "platform/floating_point_unit.h"

bool processorReportsSse() { return false; }

// Never called: no aarch64 processor reports SSE.
void probeSse() {}

void loadFloatingPointControl(bool)
{
    asm volatile("msr fpcr, xzr\n\tmsr fpsr, xzr" : : : "memory");
}
