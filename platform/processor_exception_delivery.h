#pragma once
// Delivery of processor exceptions: every exception of a faulting instruction
// (on POSIX the signals SIGFPE, SIGSEGV, SIGILL and SIGBUS that the processor
// raises; on Windows the structured exceptions) reaches one filter, on a stack
// of its own so that a thread whose stack is exhausted can still be served.

#include <cstdint>

#include "platform/exception_codes.h"

// What the filter sees of an exception and of the faulting thread. The filter
// may change instructionAddress and stackPointer; the thread then resumes with
// them (and with its frame link and every other register as they were). A
// filter that sends the thread elsewhere than the faulting instruction sets
// discardFloatingPointExceptions, so that no exception stays pending in the
// floating-point state the thread resumes with.
struct ProcessorException {
    ExceptionCode code;
    std::uintptr_t instructionAddress;
    std::uintptr_t frameLink;
    std::uintptr_t stackPointer;
    bool discardFloatingPointExceptions;
};

// The two answers of a filter.
constexpr int exceptionContinueExecution = -1;  // resume the thread with the context as left
constexpr int exceptionContinueSearch = 0;      // the platform's default: the process ends by the exception

using ProcessorExceptionFilter = int (*)(ProcessorException& exception);

// From now on every processor exception goes to the filter.
void deliverProcessorExceptionsTo(ProcessorExceptionFilter filter);

// Back to the platform's default handling.
void stopDeliveringProcessorExceptions();
