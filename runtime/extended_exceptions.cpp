#include "runtime/extended_exceptions.h"

#include "extended/unmasked_exception.h"
#include "platform/caller_walk.h"
#include "platform/floating_point_trap.h"

namespace {

ExceptionCode codeOf(extended::UnmaskedException exception)
{
    switch (exception) {
    case extended::UnmaskedException::invalidOperation: return floatInvalidOperation;
    case extended::UnmaskedException::zeroDivide: return floatDivideByZero;
    case extended::UnmaskedException::overflow: return floatOverflow;
    }
    return floatInvalidOperation;
}

// The hook's caller is the operation, and the operation's caller the routine
// that used the operator: the faulting level. Its error address is taken
// inside the call of the operation (one byte before the return address), as
// the x87 unit's is the instruction that traps: the return address may
// already belong to the next line of the source.
[[gnu::noinline]] void raiseAsProcessorException(extended::UnmaskedException exception)
{
    CallFrame level = callerOfCaller();
    if (!stepToCaller(level)) level = {0, 0, 0};
    level.instructionAddress -= 1;
    raiseFloatingPointTrap(codeOf(exception), level);
}

}  // namespace

void deliverExtendedExceptionsAsProcessorExceptions()
{
    extended::installUnmaskedExceptionHook(raiseAsProcessorException);
}
