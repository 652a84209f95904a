#include "platform/software_extended/software_extended_real.h"

#include "platform/caller_walk.h"
#include "platform/floating_point_trap.h"

namespace {

// The x87 unit reports the first of the unmasked exceptions in this order.
ExceptionCode codeOfUnmasked(ExtendedFlags flags)
{
    if ((flags & invalidOperationFlag) != 0) return floatInvalidOperation;
    if ((flags & zeroDivideFlag) != 0) return floatDivideByZero;
    return floatOverflow;
}

// Inlined into each operation below, so that the faulting level is the
// operation's caller: the routine that used the operator. Its error address
// is taken inside the call of the operation (one byte before the return
// address), as the x87 unit's is the instruction that traps: the return
// address may already belong to the next line of the source.
[[gnu::always_inline]] inline void raiseUnmasked(ExtendedFlags flags)
{
    if ((flags & unmaskedExtendedFlags) == 0) return;
    CallFrame level = callerOfCaller();
    level.instructionAddress -= 1;
    raiseFloatingPointTrap(codeOfUnmasked(flags), level);
}

}  // namespace

namespace softwareExtendedRunTime {

ExtendedBits add(ExtendedBits a, ExtendedBits b)
{
    ExtendedFlags flags = 0;
    ExtendedBits result = addExtended(a, b, flags);
    raiseUnmasked(flags);
    return result;
}

ExtendedBits subtract(ExtendedBits a, ExtendedBits b)
{
    ExtendedFlags flags = 0;
    ExtendedBits result = subtractExtended(a, b, flags);
    raiseUnmasked(flags);
    return result;
}

ExtendedBits multiply(ExtendedBits a, ExtendedBits b)
{
    ExtendedFlags flags = 0;
    ExtendedBits result = multiplyExtended(a, b, flags);
    raiseUnmasked(flags);
    return result;
}

ExtendedBits divide(ExtendedBits a, ExtendedBits b)
{
    ExtendedFlags flags = 0;
    ExtendedBits result = divideExtended(a, b, flags);
    raiseUnmasked(flags);
    return result;
}

ExtendedOrder compare(ExtendedBits a, ExtendedBits b, ComparisonKind kind)
{
    ExtendedFlags flags = 0;
    ExtendedOrder result = compareExtended(a, b, kind, flags);
    raiseUnmasked(flags);
    return result;
}

ExtendedBits fromDouble(double value)
{
    ExtendedFlags flags = 0;
    ExtendedBits result = extendedFromDouble(value, flags);
    raiseUnmasked(flags);
    return result;
}

double toDouble(ExtendedBits a)
{
    ExtendedFlags flags = 0;
    double result = doubleFromExtended(a, flags);
    raiseUnmasked(flags);
    return result;
}

ExtendedBits trunc(ExtendedBits a)
{
    ExtendedFlags flags = 0;
    ExtendedBits result = truncExtendedBits(a, flags);
    raiseUnmasked(flags);
    return result;
}

ExtendedBits frac(ExtendedBits a)
{
    ExtendedFlags flags = 0;
    ExtendedBits result = fracExtendedBits(a, flags);
    raiseUnmasked(flags);
    return result;
}

ExtendedCut cutSmall(ExtendedBits a)
{
    ExtendedFlags flags = 0;
    ExtendedCut result = cutSmallBits(a, flags);
    raiseUnmasked(flags);
    return result;
}

}  // namespace softwareExtendedRunTime
