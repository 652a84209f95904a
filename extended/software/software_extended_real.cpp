/*
 * Runs each software operation with a fresh set of flags, then reports an unmasked exception to
 * one process-wide hook. The wrappers in runTime pass a lambda to raisingUnmasked, which computes
 * the masked result first, calls the hook if needed and returns that result if the hook returns.
 */
#include "extended/software/software_extended_real.h"

#include "extended/unmasked_exception.h"

namespace extended {
namespace {

// While null, exceptions go unreported and callers just get the masked result.
UnmaskedExceptionHook unmaskedExceptionHook = nullptr;

}  // namespace

// Replaces the previous hook; nullptr turns reporting off.
void installUnmaskedExceptionHook(UnmaskedExceptionHook hook) { unmaskedExceptionHook = hook; }

}  // namespace extended

namespace extended::software {
namespace {

// The x87 unit reports the first of the unmasked exceptions in this order.
UnmaskedException firstUnmasked(ExtendedFlags flags)
{
    if ((flags & invalidOperationFlag) != 0) return UnmaskedException::invalidOperation;
    if ((flags & zeroDivideFlag) != 0) return UnmaskedException::zeroDivide;
    // Reached only by elimination: the caller must have checked that an unmasked flag is set.
    return UnmaskedException::overflow;
}

// Inlined into each operation below, so that the hook is called by the
// operation itself and the operation's caller is the routine that used the
// operator.
template <typename Operation>
[[gnu::always_inline]] inline auto raisingUnmasked(Operation operation)
{
    ExtendedFlags flags = 0;
    auto result = operation(flags);
    // 1 / 0 sets 0x04, which the mask 0x0D keeps; an inexact sum sets only 0x20 and passes
    // silently.
    if ((flags & unmaskedExtendedFlags) != 0 && unmaskedExceptionHook != nullptr)
        unmaskedExceptionHook(firstUnmasked(flags));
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
    // The cut and the subtraction share one set of flags, so the hook is called at most once.
    return raisingUnmasked([&](ExtendedFlags& flags) { return fracExtendedBits(a, flags); });
}

ExtendedCut cutSmall(ExtendedBits a)
{
    // For 2^63 the flag is invalid operation, and a hook that returns leaves INT64_MIN with -2^63
    // as its value.
    return raisingUnmasked([&](ExtendedFlags& flags) { return cutSmallBits(a, flags); });
}

}  // namespace runTime
}  // namespace extended::software
