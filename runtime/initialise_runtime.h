#pragma once
// The program driver's first action: the standard streams and a clean
// pending error.

void initialiseRuntime();
