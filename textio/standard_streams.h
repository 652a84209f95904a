#pragma once
// The five process-wide streams on the standard handles.

#include "textio/text_stream.h"

extern TextStream standardInput;
extern TextStream standardOutput;
extern TextStream standardError;      // never written
extern TextStream reportOutput;       // carries only the run-time error report
extern TextStream reportErrorOutput;  // never written

// Fetches the three standard handles and opens the five standard streams.
void setUpStandardStreams();
