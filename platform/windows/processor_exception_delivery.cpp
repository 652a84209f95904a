#include "platform/processor_exception_delivery.h"

#include <windows.h>

#include "platform/exception_filter/exception_filter.h"
#include "platform/windows/machine_context.h"

namespace {

PVOID stackOverflowHandler = nullptr;

// Hands the exception to the filter and, when the filter resumes the thread,
// sets the context's instruction and stack pointers from its answer.
LONG passToFilter(EXCEPTION_POINTERS* pointers)
{
    EXCEPTION_RECORD& record = *pointers->ExceptionRecord;
    CONTEXT& context = *pointers->ContextRecord;
    auto code = static_cast<ExceptionCode>(record.ExceptionCode);
    ProcessorException exception = exceptionAt(code, faultingLevel(context));
    if (!filterResumes(exception)) return EXCEPTION_CONTINUE_SEARCH;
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
    setExceptionFilter(filter);
    SetUnhandledExceptionFilter(onUnhandledException);
    if (stackOverflowHandler == nullptr) stackOverflowHandler = AddVectoredExceptionHandler(1, onStackOverflow);
}

void stopDeliveringProcessorExceptions()
{
    SetUnhandledExceptionFilter(nullptr);
    if (stackOverflowHandler != nullptr) RemoveVectoredExceptionHandler(stackOverflowHandler);
    stackOverflowHandler = nullptr;
    setExceptionFilter(nullptr);
}

// A floating-point exception that no filter resumed ends the process with
// the exception's code, as an unhandled exception does.
void endByFloatingPointException(ExceptionCode code)
{
    TerminateProcess(GetCurrentProcess(), code);
    ExitProcess(code);
}
