#pragma once
// Whether SSE is available to the process: the processor reports it (CPUID
// leaf 1, EDX bit 25; a 32-bit processor without the identification
// instruction reports nothing) and the system enables it, which a probe
// shows: one SSE register-to-register move, 3 bytes long, that raises
// illegalInstruction where the system does not.

// Learns it once: the run time's floating-point set-up.
void detectSse();

// False until detectSse has learned otherwise.
bool sseAvailable();
