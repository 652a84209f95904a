#pragma once
// Processor exceptions (zero division, overflow, memory faults) become
// run-time stops.

void installProcessorExceptionFilter();
void removeProcessorExceptionFilter();
