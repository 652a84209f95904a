#include "platform/x86/sse_support.h"

#include <cpuid.h>
#include <cstdint>

#include "platform/exception_filter/instruction_probe.h"

namespace {

bool available = false;

// __get_cpuid answers false where the identification instruction is missing
// (bit 21 of the flags register cannot be toggled).
bool processorReportsSse()
{
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    return __get_cpuid(1, &eax, &ebx, &ecx, &edx) != 0 && (edx & bit_SSE) != 0;
}

// 0F 28 C0: movaps %xmm0, %xmm0.
constexpr std::uintptr_t probeLength = 3;
void probeSse() { asm volatile("movaps %%xmm0, %%xmm0" : : : "memory"); }

}  // namespace

void detectSse() { available = processorReportsSse() && instructionRuns(probeSse, probeLength); }

bool sseAvailable() { return available; }
