#pragma once
// The program driver's first action: the processor's floating-point
// features, the standard streams and a clean pending error.

void initialiseRuntime();
