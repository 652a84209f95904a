#include "platform/processor_exception_delivery.h"

#include <windows.h>

#include "platform/control_transfer.h"
#include "platform/floating_point_trap.h"
#include "platform/windows/machine_context.h"

namespace {

ProcessorExceptionFilter installedFilter = nullptr;
PVOID stackOverflowHandler = nullptr;

// Hands the exception to the filter and, when the filter resumes the thread,
// sets the context's instruction and stack pointers from its answer.
LONG passToFilter(EXCEPTION_POINTERS* pointers)
{
    if (installedFilter == nullptr) return EXCEPTION_CONTINUE_SEARCH;
    EXCEPTION_RECORD& record = *pointers->ExceptionRecord;
    CONTEXT& context = *pointers->ContextRecord;
    CallFrame faulting = faultingLevel(context);
    ProcessorException exception = {
        static_cast<ExceptionCode>(record.ExceptionCode), faulting.instructionAddress, faulting.framePointer,
        faulting.stackPointer, false,
    };
    if (installedFilter(exception) != exceptionContinueExecution) return EXCEPTION_CONTINUE_SEARCH;
    record.ExceptionCode = 0;  // dealt with
    setResumePoint(context, exception.instructionAddress, exception.stackPointer);
    if (exception.discardFloatingPointExceptions) clearFloatingPointExceptions(context);
    return EXCEPTION_CONTINUE_EXECUTION;
}

LONG WINAPI onUnhandledException(EXCEPTION_POINTERS* pointers) { return passToFilter(pointers); }

// A stack overflow is taken first, before any frame-based handler: Wine
// overflows the exhausted stack again on its way to the process-wide filter
// and ends the process, and on Windows the way there is just as deep.
LONG WINAPI onStackOverflow(EXCEPTION_POINTERS* pointers)
{
    if (pointers->ExceptionRecord->ExceptionCode != static_cast<DWORD>(STATUS_STACK_OVERFLOW))
        return EXCEPTION_CONTINUE_SEARCH;
    return passToFilter(pointers);
}

}  // namespace

void deliverProcessorExceptionsTo(ProcessorExceptionFilter filter)
{
    installedFilter = filter;
    SetUnhandledExceptionFilter(onUnhandledException);
    if (stackOverflowHandler == nullptr) stackOverflowHandler = AddVectoredExceptionHandler(1, onStackOverflow);
}

void stopDeliveringProcessorExceptions()
{
    SetUnhandledExceptionFilter(nullptr);
    if (stackOverflowHandler != nullptr) RemoveVectoredExceptionHandler(stackOverflowHandler);
    stackOverflowHandler = nullptr;
    installedFilter = nullptr;
}

// The filter sees the exception as the exception dispatch would hand it
// over; without a filter, or when it does not resume the thread, the process
// ends with the exception's code, as by an unhandled exception.
void raiseFloatingPointTrap(ExceptionCode code, const CallFrame& fault)
{
    ProcessorException exception = {code, fault.instructionAddress, fault.framePointer, fault.stackPointer, false};
    if (installedFilter != nullptr && installedFilter(exception) == exceptionContinueExecution)
        continueAt(exception.instructionAddress, exception.stackPointer, exception.frameLink);
    TerminateProcess(GetCurrentProcess(), code);
    ExitProcess(code);
}
