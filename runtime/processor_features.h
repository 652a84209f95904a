#pragma once
// Which floating-point features the processor and the system provide.

// Learns them (on x86: whether SSE is available), then loads the
// floating-point environment with them.
void detectProcessorFeatures();
