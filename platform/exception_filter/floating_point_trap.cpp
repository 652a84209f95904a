#include "platform/floating_point_trap.h"

#include "platform/exception_filter/exception_filter.h"
#include "platform/control_transfer.h"

// The filter sees the exception as the system would hand it over; without a
// filter, or when it does not resume the thread, the process ends as by an
// unhandled floating-point exception.
void raiseFloatingPointTrap(ExceptionCode code, const CallFrame& fault)
{
    ProcessorException exception = exceptionAt(code, fault);
    if (filterResumes(exception)) continueAt(exception.instructionAddress, exception.stackPointer, exception.frameLink);
    endByFloatingPointException(code);
}
