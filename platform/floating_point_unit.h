#pragma once
// The processor's floating-point unit: the features the system enables, and
// the control state the process runs with.
//
// x86-64: the x87 unit under the control word 0x1332 (invalid operation, zero
// division and overflow raise; denormal, underflow and inexact are masked;
// 64-bit significand; rounding to nearest) and, where SSE is available,
// MXCSR 0x1900 (the same three raise).
// The other processors (aarch64, riscv64, s390x) compute the 80-bit real in
// software, which raises its unmasked exceptions itself; their unit is set to
// rounding to nearest with every exception trap off and its flags cleared:
// aarch64 the FPCR (no flush to zero either) and the FPSR, riscv64 the fcsr,
// s390x the FPC. SSE is an x86 feature and is never reported there.

#include <cstdint>

// The processor says it has SSE (x86-64: CPUID leaf 1, EDX bit 25).
bool processorReportsSse();

// One SSE register-to-register move, sseProbeLength bytes long. If the system
// does not enable SSE it raises illegalInstruction, and the exception's
// handler resumes the thread right after it. Call it only when the processor
// reports SSE.
void probeSse();
constexpr std::uintptr_t sseProbeLength = 3;

// Initialises the unit without waiting for pending exceptions and loads the
// control state above; the SSE state only when sseAvailable.
void loadFloatingPointControl(bool sseAvailable);
