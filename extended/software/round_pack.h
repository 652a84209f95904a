#pragma once
// The one step that ends every operation: an exact result, held with all the
// bits the operation gives (those beyond 128 kept as a sticky lowest bit), is
// rounded to the precision asked for and packed, with the flags the x87 unit
// sets for it. Every rounding to nearest is the library's one rounding
// (extended/nearest_rounding.h).
//
// Results below the smallest normal exponent are denormalized first and then
// rounded (gradual underflow, as the x87 unit gives it with underflow
// masked): underflow is flagged when such a tiny result is also inexact.
// Tininess is judged after rounding, as the x87 unit judges it. A result
// beyond the largest exponent overflows to infinity (only rounding to
// nearest can get there: a cut toward zero never grows).
//
// The common case, a normal result at the x87 unit's own precision (64
// bits, to nearest) that cannot leave the exponent range, has a step of its
// own: one carry decides the rounding, one range test lets it in.

#include <cstdint>

#include "extended/extended_bits.h"
#include "extended/nearest_rounding.h"
#include "extended/software/extended_flags.h"
#include "extended/software/wide_significand.h"

namespace extended::software {

enum class RoundingDirection : std::uint8_t { toNearestEven, towardZero };

// A nonzero result before rounding: significand / 2^127 x 2^(exponent -
// bias), where the significand need not have its top bit set.
struct UnroundedExtended {
    bool sign;
    std::int32_t exponent;
    WideInteger significand;
};

// The exponent range of a destination, in the extended format's bias.
struct ExponentRange {
    std::int32_t lowest;   // of a normal value
    std::int32_t highest;  // of a finite value
};

constexpr ExponentRange extendedExponentRange = {1, 0x7FFE};

// A rounded result: precision bits at most, right-aligned. Below
// 2^(precision - 1) it is a denormal (its exponent then is the range's
// lowest); 0 is a zero.
struct RoundedSignificand {
    std::uint64_t kept;
    std::int32_t exponent;
    bool overflow;
};

// The significand's bits above the lowest `dropped`, rounded: at most one
// more than fits in 64 bits.
[[gnu::always_inline]] constexpr WideInteger roundKept(WideInteger significand, int dropped,
                                                       RoundingDirection direction, bool& inexact)
{
    if (direction == RoundingDirection::toNearestEven) {
        NearestRounding<WideInteger> rounded = roundedToNearestEven(significand, dropped);
        inexact = rounded.inexact;
        return rounded.kept;
    }
    inexact = (significand & ((static_cast<WideInteger>(1) << dropped) - 1)) != 0;
    return significand >> dropped;
}

// precision is 1 to 64. Inlined, so that each caller's precision and range
// turn into constants.
[[gnu::always_inline]] constexpr RoundedSignificand roundSignificand(UnroundedExtended value, int precision,
                                                                     ExponentRange range, RoundingDirection direction,
                                                                     ExtendedFlags& flags)
{
    int shift = leadingZeros(value.significand);
    WideInteger significand = value.significand << shift;
    std::int32_t exponent = value.exponent - shift;
    int dropped = 128 - precision;
    WideInteger carried = static_cast<WideInteger>(1) << precision;
    bool inexact = false;
    bool tiny = false;
    if (exponent < range.lowest) {
        // Tiny after rounding: below the smallest normal even when rounded
        // with an exponent range of no limit.
        bool reachesNormal =
            exponent == range.lowest - 1 && roundKept(significand, dropped, direction, inexact) == carried;
        tiny = !reachesNormal;
        significand = shiftRightSticky(significand, range.lowest - exponent);
        exponent = range.lowest;
    }
    WideInteger kept = roundKept(significand, dropped, direction, inexact);
    if (kept == carried) {
        kept >>= 1;
        exponent++;
    }
    if (inexact) flags |= precisionFlag;
    if (tiny && inexact) flags |= underflowFlag;
    bool overflow = exponent > range.highest;
    if (overflow) flags |= overflowFlag | precisionFlag;
    return {static_cast<std::uint64_t>(kept), exponent, overflow};
}

// Packs a rounded significand of the extended format, its kept bits moved up
// to the explicit integer bit.
constexpr ExtendedBits packExtended(bool sign, RoundedSignificand rounded, int precision)
{
    if (rounded.overflow) return ExtendedBits::infinity(sign);
    std::uint64_t significand = rounded.kept << (64 - precision);
    bool normal = (significand & extendedIntegerBit) != 0;
    std::uint16_t field = normal ? static_cast<std::uint16_t>(rounded.exponent) : 0;
    return {static_cast<std::uint16_t>((sign ? extendedSignBit : 0) | field), significand};
}

constexpr ExtendedBits roundPackExtended(UnroundedExtended value, int precision, RoundingDirection direction,
                                         ExtendedFlags& flags)
{
    RoundedSignificand rounded = roundSignificand(value, precision, extendedExponentRange, direction, flags);
    return packExtended(value.sign, rounded, precision);
}

// The x87 unit's own precision: 64 bits, to nearest. Out of line: the
// operations take it only for results at the ends of the range.
[[gnu::noinline]] constexpr ExtendedBits roundPackExtended(UnroundedExtended value, ExtendedFlags& flags)
{
    return roundPackExtended(value, 64, RoundingDirection::toNearestEven, flags);
}

// Whether a result with its top bit at 2^127 and this exponent is normal
// and stays below the largest exponent even when its rounding carries.
constexpr bool roundsWithinRange(std::int32_t exponent)
{
    return static_cast<std::uint32_t>(exponent - extendedExponentRange.lowest) <
           static_cast<std::uint32_t>(extendedExponentRange.highest - extendedExponentRange.lowest);
}

// The common case: 64 bits, to nearest, for a significand with its top bit
// at 2^127 and an exponent that roundsWithinRange: its high half kept, its
// low half dropped. A carry out of the 64 bits gives 2^64: the next
// exponent, with the integer bit alone.
[[gnu::always_inline]] constexpr ExtendedBits roundPackNormal(bool sign, std::int32_t exponent, WideInteger significand,
                                                              ExtendedFlags& flags)
{
    NearestRounding<std::uint64_t> rounded =
        roundedToNearestEven(highHalf(significand), lowHalf(significand), extendedIntegerBit);
    if (rounded.inexact) flags |= precisionFlag;
    std::uint64_t carried = rounded.kept == 0 ? 1 : 0;
    auto field = static_cast<std::uint16_t>(exponent + static_cast<std::int32_t>(carried));
    return {static_cast<std::uint16_t>((sign ? extendedSignBit : 0) | field), rounded.kept | (carried << 63)};
}

// A normalized result rounded at 64 bits: the common step when it can, the
// general one at the ends of the range.
[[gnu::always_inline]] constexpr ExtendedBits roundPackResult(bool sign, std::int32_t exponent, WideInteger significand,
                                                              ExtendedFlags& flags)
{
    if (roundsWithinRange(exponent)) [[likely]]
        return roundPackNormal(sign, exponent, significand, flags);
    return roundPackExtended({sign, exponent, significand}, flags);
}

}  // namespace extended::software
