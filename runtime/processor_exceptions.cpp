#include "runtime/processor_exceptions.h"

// Delivery of processor exceptions comes with the exception filter; until it
// is installed the platform's default handling ends the process.
void installProcessorExceptionFilter() {}

void removeProcessorExceptionFilter() {}
