#include "runtime/processor_features.h"

#include "platform/floating_point_unit.h"
#include "runtime/floating_point.h"

bool sseProbeActive = false;

namespace {

// If the system does not enable SSE the probe faults, and the filter clears
// sseAvailable and resumes after it.
void runSseProbe()
{
    sseProbeActive = true;
    probeSse();
    sseProbeActive = false;
}

}  // namespace

void detectProcessorFeatures()
{
    sseAvailable = processorReportsSse();
    if (sseAvailable) runSseProbe();
    resetFloatingPoint();
}
