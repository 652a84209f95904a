/*
 * Turns a processor exception into a run-time stop without running the stop inside the filter. The
 * filter gathers facts, asks for a decision, saves the fault in a deferred slot and rewrites the
 * thread's context, so that continuing execution lands in resumeIntoStop instead of at the fault.
 */
#include "runtime/processor_exceptions.h"

#include "platform/caller_walk.h"
#include "platform/prefetch_instruction.h"
#include "runtime/deferred_stops.h"
#include "runtime/exception_decision.h"

namespace {

alignas(64) unsigned char emergencyStack[emergencyStackSize];

ExceptionFacts factsOf(const ProcessorException& exception)
{
    // The code is tested first, so instruction bytes are read only for a memory fault.
    bool atPrefetch = exception.code == accessViolation && isPrefetchInstruction(exception.instructionAddress);
    return {exception.code, atPrefetch, deferredStopCount};
}

// The frames of the exhausted stack stay readable for the report: the caller
// walk may read down to the fault's stack pointer.
void moveToEmergencyStack(ProcessorException& exception)
{
    setWalkFloor(exception.stackPointer);
    exception.stackPointer = emergencyStackTop();
}

}  // namespace

// One past the array's last byte, because the stack grows downwards.
std::uintptr_t emergencyStackTop() { return reinterpret_cast<std::uintptr_t>(emergencyStack + emergencyStackSize); }

int processorExceptionFilter(ProcessorException& exception)
{
    ExceptionDecision decision = decideOnException(factsOf(exception));
    switch (decision.action) {
    case ExceptionAction::resumeAtFault: return exceptionContinueExecution;
    case ExceptionAction::leaveToPlatform: return exceptionContinueSearch;
    case ExceptionAction::resumeIntoStop: break;
    }
    // Copied before the steps below overwrite the stack pointer and instruction address, since the
    // report needs the original ones.
    CallFrame fault = {exception.instructionAddress, exception.stackPointer, exception.frameLink};
    deferStop(fault, decision.errorNumber, decision.needsFloatingPointReset);
    if (decision.onEmergencyStack) moveToEmergencyStack(exception);
    exception.instructionAddress = reinterpret_cast<std::uintptr_t>(&resumeIntoStop);
    exception.discardFloatingPointExceptions = true;
    return exceptionContinueExecution;
}

void turnProcessorExceptionsIntoStops() { deliverProcessorExceptionsTo(processorExceptionFilter); }
