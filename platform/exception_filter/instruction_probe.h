#pragma once
// An instruction run to learn whether the system allows it: a feature the
// processor reports may still be one the system does not enable, and the
// instruction then raises illegalInstruction. While a probe runs, that
// exception is the probe's: the delivery steps the thread over the
// instruction instead of handing the exception to the filter.

#include <cstdint>

#include "platform/processor_exception_delivery.h"

// Runs probe, whose one instruction that may be illegal is length bytes long;
// true when it ran, false when the system refused it. Processor exceptions
// must be delivered (deliverProcessorExceptionsTo) for a refusal to return.
bool instructionRuns(void (*probe)(), std::uintptr_t length);

// The delivery's side: true, with the thread set to go on right after the
// instruction, for an illegal instruction while a probe runs.
bool absorbedByProbe(ProcessorException& exception);
