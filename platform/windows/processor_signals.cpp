#include "platform/processor_signals.h"

#include <windows.h>

#include "platform/common/control_transfer.h"
#include "platform/floating_point_trap.h"

namespace {

ProcessorExceptionFilter installedFilter = nullptr;
PVOID stackOverflowHandler = nullptr;

// x87 status word: the six exception flags, stack fault, error summary, busy.
constexpr WORD x87ExceptionBits = 0x80FF;
// MXCSR: the six exception flags.
constexpr DWORD mxcsrExceptionFlags = 0x3F;

void clearFloatingPointExceptions(CONTEXT& context)
{
    context.FltSave.StatusWord = static_cast<WORD>(context.FltSave.StatusWord & ~x87ExceptionBits);
    context.FltSave.MxCsr &= ~mxcsrExceptionFlags;
    context.MxCsr &= ~mxcsrExceptionFlags;
}

// Hands the exception to the filter and, when the filter resumes the thread,
// sets the context's instruction and stack pointers from its answer.
LONG passToFilter(EXCEPTION_POINTERS* pointers)
{
    if (installedFilter == nullptr) return EXCEPTION_CONTINUE_SEARCH;
    EXCEPTION_RECORD& record = *pointers->ExceptionRecord;
    CONTEXT& context = *pointers->ContextRecord;
    ProcessorException exception = {
        static_cast<ExceptionCode>(record.ExceptionCode), context.Rip, context.Rbp, context.Rsp, false,
    };
    if (installedFilter(exception) != exceptionContinueExecution) return EXCEPTION_CONTINUE_SEARCH;
    record.ExceptionCode = 0;  // dealt with
    context.Rip = exception.instructionAddress;
    context.Rsp = exception.stackPointer;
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

void installProcessorExceptionHandler(ProcessorExceptionFilter filter)
{
    installedFilter = filter;
    SetUnhandledExceptionFilter(onUnhandledException);
    if (stackOverflowHandler == nullptr) stackOverflowHandler = AddVectoredExceptionHandler(1, onStackOverflow);
}

void removeProcessorExceptionHandler()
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
