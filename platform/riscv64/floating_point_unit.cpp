#include "platform/floating_point_unit.h"

bool processorReportsSse() { return false; }

// Never called: no riscv64 processor reports SSE.
void probeSse() {}

// fcsr: the rounding mode (frm, bits 5-7) to nearest and the accrued
// exception flags (fflags, bits 0-4) cleared. The processor has no
// floating-point traps to enable.
void loadFloatingPointControl(bool)
{
    asm volatile("csrw fcsr, zero" : : : "memory");
}
