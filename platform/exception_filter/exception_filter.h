#pragma once
// The filter that deliverProcessorExceptionsTo installs, as both systems'
// deliveries and the traps raised by software arithmetic hand it an
// exception.

#include "platform/caller_walk.h"
#include "platform/exception_codes.h"
#include "platform/processor_exception_delivery.h"

// The filter from now on; null takes it away.
void setExceptionFilter(ProcessorExceptionFilter filter);

// The exception as the filter sees it: the code and the faulting level.
ProcessorException exceptionAt(ExceptionCode code, const CallFrame& faulting);

// Hands the exception to the filter: true when the filter resumes the thread,
// with the exception as the filter left it; false when there is no filter or
// it leaves the exception to the system. An instruction probe's exception
// (instruction_probe.h) is absorbed before the filter.
bool filterResumes(ProcessorException& exception);

// Ends the process as an unhandled floating-point exception with this code
// does on the system: each system's processor_exception_delivery.cpp.
[[noreturn]] void endByFloatingPointException(ExceptionCode code);
