#pragma once
// Division: 128 bits of the exact quotient of the significands, its
// remainder kept as a sticky bit, rounded once.

#include "extended/software/round_pack.h"

namespace softwareExtended {

// a / b x 2^127 for significands with their top bit set, in two steps of
// 64 bits.
constexpr WideSignificand divideSignificands(std::uint64_t a, std::uint64_t b)
{
    WideSignificand first = (static_cast<WideSignificand>(a) << 63) / b;
    WideSignificand remainder = (static_cast<WideSignificand>(a) << 63) % b;
    WideSignificand second = (remainder << 64) / b;
    remainder = (remainder << 64) % b;
    return (first << 64) | second | (remainder != 0 ? 1 : 0);
}

constexpr ExtendedBits divideExtended(ExtendedBits a, ExtendedBits b, ExtendedFlags& flags)
{
    UnpackedExtended ua = unpackExtended(a);
    UnpackedExtended ub = unpackExtended(b);
    if (isNaNKind(ua.kind) || isNaNKind(ub.kind)) return propagateNaN(a, ua, b, ub, flags);
    bool sign = ua.sign != ub.sign;
    if ((ua.kind == ExtendedKind::infinity && ub.kind == ExtendedKind::infinity) ||
        (ua.kind == ExtendedKind::zero && ub.kind == ExtendedKind::zero)) {
        flags |= invalidOperationFlag;
        return defaultExtendedNaN;
    }
    if (ub.kind == ExtendedKind::zero && ua.kind != ExtendedKind::infinity) {
        flags |= zeroDivideFlag;
        return extendedInfinity(sign);
    }
    flagDenormalOperand(ua, flags);
    flagDenormalOperand(ub, flags);
    if (ua.kind == ExtendedKind::infinity) return extendedInfinity(sign);
    if (ub.kind == ExtendedKind::infinity) return extendedZero(sign);
    if (ua.kind == ExtendedKind::zero) return extendedZero(sign);
    WideSignificand quotient = divideSignificands(ua.significand, ub.significand);
    return roundPackExtended({sign, ua.exponent - ub.exponent + extendedExponentBias, quotient}, flags);
}

}  // namespace softwareExtended
