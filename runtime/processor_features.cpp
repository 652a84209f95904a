#include "runtime/processor_features.h"

#include "runtime/floating_point.h"

bool sseProbeActive = false;

namespace {

// Every x86-64 processor has the identification instruction.
bool processorReportsSse() { return (featureFlagsEdx() & sseFeatureBit) != 0; }

// One SSE register-to-register move, 3 bytes long (0F 28 C0). If the system
// does not enable SSE it faults, and the filter clears sseAvailable and
// resumes after it.
void probeSse()
{
    sseProbeActive = true;
    asm volatile("movaps %%xmm0, %%xmm0" : : : "memory");
    sseProbeActive = false;
}

}  // namespace

void detectProcessorFeatures()
{
    sseAvailable = processorReportsSse();
    if (sseAvailable) probeSse();
    resetFloatingPoint();
}
