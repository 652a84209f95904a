#pragma once
// A floating-point exception raised by software arithmetic, delivered as the
// processor delivers one of its own: the filter installed by
// deliverProcessorExceptionsTo sees it for the level given (the point in
// the routine where the processor would have trapped, with its stack and
// frame pointers). When the filter resumes the thread, the thread continues
// at the instruction address it set, with the stack and frame pointers of
// that level; otherwise the process ends as by an unhandled floating-point
// exception. Nothing returns here.

#include "platform/caller_walk.h"
#include "platform/exception_codes.h"

[[noreturn]] void raiseFloatingPointTrap(ExceptionCode code, const CallFrame& fault);
