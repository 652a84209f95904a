#pragma once
// Which floating-point features the processor and the system provide.

#include <cstdint>

// True only while the single SSE probe instruction runs: an illegal
// instruction then means the system does not enable SSE.
extern bool sseProbeActive;

constexpr std::uint32_t sseFeatureBit = std::uint32_t{1} << 25;

extern "C" std::uint32_t featureFlagsEdx();

// Settles sseAvailable (the processor reports SSE and the probe passes), then
// loads the floating-point environment.
void detectProcessorFeatures();
