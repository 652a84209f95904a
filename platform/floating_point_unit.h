#pragma once
// The processor's floating-point unit: what the processor and the system
// provide of it, and the control state the process runs with. Each
// processor's own (platform/<processor>/, or its family's: platform/x86/).
//
// x86 (x86_64 and i386): the x87 unit under the control word 0x1332 (invalid
// operation, zero division and overflow raise; denormal, underflow and
// inexact are masked; 64-bit significand; rounding to nearest) and, where SSE
// is available, MXCSR 0x1900 (the same three raise); whether it is, the
// set-up learns (platform/x86/sse_support.h). Where the build computes the
// 80-bit real in software (i386, and x86_64 with the software option) the
// software arithmetic raises its own exceptions beside the unit's.
// The other processors (aarch64, armhf, riscv64, s390x) compute the 80-bit
// real in software, which raises its unmasked exceptions itself; their unit
// is set to rounding to nearest with every exception trap off and its flags
// cleared: aarch64 the FPCR (no flush to zero either) and the FPSR, armhf the
// FPSCR (no flush to zero, no default NaN either), riscv64 the fcsr, s390x
// the FPC.

// The run time's set-up, once, in its initialisation: learns what the
// processor and the system offer of the unit (on x86, whether SSE is
// available) and loads the control state.
void detectProcessorFeatures();

// Initialises the unit without waiting for pending exceptions and loads the
// control state above (before detectProcessorFeatures, on x86, without
// SSE's): at process entry, in the set-up, and before a stop that asks for it.
void resetFloatingPoint();
