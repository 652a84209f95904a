/*
 * Runs a probe under a flag, so that an illegal instruction raised meanwhile is noted and stepped
 * over instead of ending the probe.
 */
#include "platform/exception_filter/instruction_probe.h"

namespace {

bool probeRunning = false;
bool probeRefused = false;
std::uintptr_t probeLength = 0;

}  // namespace

bool instructionRuns(void (*probe)(), std::uintptr_t length)
{
    probeLength = length;
    probeRefused = false;
    // Raised last: absorbedByProbe relies on the length and the cleared result once this is set.
    probeRunning = true;
    probe();
    probeRunning = false;
    return !probeRefused;
}

bool absorbedByProbe(ProcessorException& exception)
{
    if (!probeRunning || exception.code != illegalInstruction) return false;
    probeRefused = true;
    exception.instructionAddress += probeLength;
    return true;
}
