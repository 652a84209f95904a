#pragma once
// Processor exceptions (zero division, overflow, memory faults) become
// run-time stops.

#include <cstddef>
#include <cstdint>

#include "platform/processor_exception_delivery.h"

// The stack a thread whose own stack overflowed runs its stop on.
constexpr std::size_t emergencyStackSize = 64 * 1024;
std::uintptr_t emergencyStackTop();

// Decides on the exception and, for a stop, fills a deferred-stop slot and
// sends the thread to resumeIntoStop. Answers exceptionContinueExecution or
// exceptionContinueSearch.
int processorExceptionFilter(ProcessorException& exception);

// Has the platform deliver every processor exception to the filter above.
void turnProcessorExceptionsIntoStops();
