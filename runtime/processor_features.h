#pragma once
// Which floating-point features the processor and the system provide.

// True only while the single SSE probe instruction runs: an illegal
// instruction then means the system does not enable SSE.
extern bool sseProbeActive;

// Settles sseAvailable (the processor reports SSE and the probe passes), then
// loads the floating-point environment.
void detectProcessorFeatures();
