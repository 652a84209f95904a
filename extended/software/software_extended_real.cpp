#include "extended/software/software_extended_real.h"

#include "platform/caller_walk.h"
#include "platform/floating_point_trap.h"

namespace extended::software {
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
template <typename Operation>
[[gnu::always_inline]] inline auto raisingUnmasked(Operation operation)
{
    ExtendedFlags flags = 0;
    auto result = operation(flags);
    if ((flags & unmaskedExtendedFlags) != 0) {
        CallFrame level = callerOfCaller();
        level.instructionAddress -= 1;
        raiseFloatingPointTrap(codeOfUnmasked(flags), level);
    }
    return result;
}

}  // namespace

namespace runTime {

ExtendedBits add(ExtendedBits a, ExtendedBits b)
{
    return raisingUnmasked([&](ExtendedFlags& flags) { return addExtended(a, b, flags); });
}

ExtendedBits subtract(ExtendedBits a, ExtendedBits b)
{
    return raisingUnmasked([&](ExtendedFlags& flags) { return subtractExtended(a, b, flags); });
}

ExtendedBits multiply(ExtendedBits a, ExtendedBits b)
{
    return raisingUnmasked([&](ExtendedFlags& flags) { return multiplyExtended(a, b, flags); });
}

ExtendedBits divide(ExtendedBits a, ExtendedBits b)
{
    return raisingUnmasked([&](ExtendedFlags& flags) { return divideExtended(a, b, flags); });
}

ExtendedOrder compare(ExtendedBits a, ExtendedBits b, ComparisonKind kind)
{
    return raisingUnmasked([&](ExtendedFlags& flags) { return compareExtended(a, b, kind, flags); });
}

ExtendedBits fromDouble(double value)
{
    return raisingUnmasked([&](ExtendedFlags& flags) { return extendedFromDouble(value, flags); });
}

double toDouble(ExtendedBits a)
{
    return raisingUnmasked([&](ExtendedFlags& flags) { return doubleFromExtended(a, flags); });
}

ExtendedBits trunc(ExtendedBits a)
{
    return raisingUnmasked([&](ExtendedFlags& flags) { return truncExtendedBits(a, flags); });
}

ExtendedBits frac(ExtendedBits a)
{
    return raisingUnmasked([&](ExtendedFlags& flags) { return fracExtendedBits(a, flags); });
}

ExtendedCut cutSmall(ExtendedBits a)
{
    return raisingUnmasked([&](ExtendedFlags& flags) { return cutSmallBits(a, flags); });
}

}  // namespace runTime
}  // namespace extended::software
