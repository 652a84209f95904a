/*
 * Keeps one filter for the whole process and turns its answer into whether the thread resumes.
 */
#include "platform/common/exception_filter.h"

namespace {

ProcessorExceptionFilter installedFilter = nullptr;

}  // namespace

void setExceptionFilter(ProcessorExceptionFilter filter) { installedFilter = filter; }

ProcessorException exceptionAt(ExceptionCode code, const CallFrame& faulting)
{
    return {code, faulting.instructionAddress, faulting.framePointer, faulting.stackPointer, false};
}

bool filterResumes(ProcessorException& exception)
{
    // The null test comes first, so without a filter nothing is called and the answer is false.
    return installedFilter != nullptr && installedFilter(exception) == exceptionContinueExecution;
}
