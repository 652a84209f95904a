#pragma once
// Addition and subtraction: the sum of the two exact values, rounded once.

#include "extended/software/round_pack.h"

namespace softwareExtended {

// Both operands finite and nonzero. The larger magnitude's significand sits
// one bit below the top of 128 bits (room for the carry of a sum); the
// smaller one is shifted right to its exponent, its bits beyond 128 kept as
// a sticky bit, which is enough for the rounding at 64 bits.
constexpr ExtendedBits addFinite(const UnpackedExtended& a, const UnpackedExtended& b, ExtendedFlags& flags)
{
    bool aLarger = a.exponent > b.exponent || (a.exponent == b.exponent && a.significand >= b.significand);
    const UnpackedExtended& large = aLarger ? a : b;
    const UnpackedExtended& small = aLarger ? b : a;
    WideSignificand largeWide = static_cast<WideSignificand>(large.significand) << 63;
    WideSignificand smallWide =
        shiftRightSticky(static_cast<WideSignificand>(small.significand) << 63, large.exponent - small.exponent);
    WideSignificand sum = large.sign == small.sign ? largeWide + smallWide : largeWide - smallWide;
    if (sum == 0) return extendedZero(false);
    return roundPackExtended({large.sign, large.exponent + 1, sum}, flags);
}

constexpr ExtendedBits repackExtended(const UnpackedExtended& v, ExtendedFlags& flags)
{
    return roundPackExtended({v.sign, v.exponent, wideOf(v.significand, 0)}, flags);
}

constexpr ExtendedBits addExtended(ExtendedBits a, ExtendedBits b, ExtendedFlags& flags)
{
    UnpackedExtended ua = unpackExtended(a);
    UnpackedExtended ub = unpackExtended(b);
    if (isNaNKind(ua.kind) || isNaNKind(ub.kind)) return propagateNaN(a, ua, b, ub, flags);
    flagDenormalOperand(ua, flags);
    flagDenormalOperand(ub, flags);
    if (ua.kind == ExtendedKind::infinity || ub.kind == ExtendedKind::infinity) {
        if (ua.kind == ExtendedKind::infinity && ub.kind == ExtendedKind::infinity && ua.sign != ub.sign) {
            flags |= invalidOperationFlag;
            return defaultExtendedNaN;
        }
        return extendedInfinity(ua.kind == ExtendedKind::infinity ? ua.sign : ub.sign);
    }
    if (ua.kind == ExtendedKind::zero && ub.kind == ExtendedKind::zero) return extendedZero(ua.sign && ub.sign);
    // x + 0 is x, packed again: a pseudo-denormal comes out normal.
    if (ub.kind == ExtendedKind::zero) return repackExtended(ua, flags);
    if (ua.kind == ExtendedKind::zero) return repackExtended(ub, flags);
    return addFinite(ua, ub, flags);
}

constexpr ExtendedBits negateExtended(ExtendedBits a)
{
    return {static_cast<std::uint16_t>(a.signAndExponent ^ extendedSignBit), a.significand};
}

constexpr ExtendedBits subtractExtended(ExtendedBits a, ExtendedBits b, ExtendedFlags& flags)
{
    UnpackedExtended ub = unpackExtended(b);
    if (isNaNKind(ub.kind)) return propagateNaN(a, unpackExtended(a), b, ub, flags);
    return addExtended(a, negateExtended(b), flags);
}

}  // namespace softwareExtended
