#include "platform/exception_filter/exception_filter.h"

#include "platform/exception_filter/instruction_probe.h"

namespace {

ProcessorExceptionFilter installedFilter = nullptr;

}  // namespace

void setExceptionFilter(ProcessorExceptionFilter filter) { installedFilter = filter; }

ProcessorException exceptionAt(ExceptionCode code, const CallFrame& faulting)
{
    return {code, faulting.instructionAddress, faulting.framePointer, faulting.stackPointer, false};
}

// A probe's refused instruction is no fault of the program: the filter never
// sees it.
bool filterResumes(ProcessorException& exception)
{
    if (absorbedByProbe(exception)) return true;
    return installedFilter != nullptr && installedFilter(exception) == exceptionContinueExecution;
}
