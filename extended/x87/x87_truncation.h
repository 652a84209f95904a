#pragma once
// Cutting an x87 extended-precision value into its integer part and its
// fraction, for X87ExtendedReal. Every function here works under any rounding
// mode and any precision of the caller's x87 control word, and leaves the
// control word as it was.
//
// Two ways cut a value toward zero exactly:
// - the control-word way: switch the x87 control word to rounding toward
//   zero for a single frndint, then restore it (slow: two control-word
//   loads per cut);
// - the truncating store of SSE3 (fisttp), which stores an x87 value as a
//   64-bit integer cut toward zero whatever the control word says. For
//   |v| < 2^63 the integer holds trunc(v) exactly, and loading it back
//   (fild) is exact too, since a 64-bit significand holds every integer of
//   magnitude below 2^63.
// The truncating store is used when the processor has it and |v| < 2^63;
// every other value (|v| >= 2^63, which is an integer already, infinities
// and NaNs) takes the control-word way, so the results are the same bits.

#include <cstdint>

#include "extended/extended_bits.h"

namespace extended {

// True when the processor has SSE3 (CPUID leaf 1, ECX bit 0). The processor
// is asked at the first cut that needs to know, and only then: a run whose
// values never take the x87 steps never asks.
enum class TruncatingStore : std::uint8_t { notAsked, absent, present };
extern TruncatingStore truncatingStore;
bool askForTruncatingStore();
inline bool truncatingStoreAvailable()
{
    if (truncatingStore == TruncatingStore::notAsked) return askForTruncatingStore();
    return truncatingStore == TruncatingStore::present;
}

// The integer part of v, cut toward zero (trunc(-2.5) = -2, trunc(-0.5) = -0).
long double truncX87(long double v);

// v - truncX87(v); the subtraction is exact.
long double fracX87(long double v);

// The control-word way alone, for every value: the literal cut, kept as the
// reference for the other way and for the values it does not take.
long double truncBySwitchingControlWord(long double v);

// The integer part of a value with |v| < 2^63, both as an extended value and
// as an integer; the extended one is +0 for -1 < v < 1.
using SmallIntegerPart = ExtendedIntegerPart<long double>;

// The two ways of taking a SmallIntegerPart, for |v| < 2^63 only (a larger
// value would store the integer indefinite). The truncating store needs SSE3.
inline SmallIntegerPart cutSmallByTruncatingStore(long double v)
{
    SmallIntegerPart part;
    asm("fisttpll %1\n\t"
        "fildll %1"
        : "=t"(part.value), "=m"(part.integer)
        : "0"(v));
    return part;
}

SmallIntegerPart cutSmallBySwitchingControlWord(long double v);

inline SmallIntegerPart cutSmallX87(long double v)
{
    return truncatingStoreAvailable() ? cutSmallByTruncatingStore(v) : cutSmallBySwitchingControlWord(v);
}

}  // namespace extended
