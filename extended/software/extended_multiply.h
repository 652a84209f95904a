#pragma once
// Multiplication: the exact 128-bit product of the significands, rounded
// once.

#include "extended/software/round_pack.h"

namespace softwareExtended {

constexpr ExtendedBits multiplyExtended(ExtendedBits a, ExtendedBits b, ExtendedFlags& flags)
{
    UnpackedExtended ua = unpackExtended(a);
    UnpackedExtended ub = unpackExtended(b);
    if (isNaNKind(ua.kind) || isNaNKind(ub.kind)) return propagateNaN(a, ua, b, ub, flags);
    bool sign = ua.sign != ub.sign;
    bool infinite = ua.kind == ExtendedKind::infinity || ub.kind == ExtendedKind::infinity;
    bool zero = ua.kind == ExtendedKind::zero || ub.kind == ExtendedKind::zero;
    if (infinite && zero) {
        flags |= invalidOperationFlag;
        return defaultExtendedNaN;
    }
    flagDenormalOperand(ua, flags);
    flagDenormalOperand(ub, flags);
    if (infinite) return extendedInfinity(sign);
    if (zero) return extendedZero(sign);
    // (a / 2^63) (b / 2^63) = product / 2^126: one more than the bias
    // of 2^127 that the rounding expects.
    WideSignificand product = static_cast<WideSignificand>(ua.significand) * ub.significand;
    return roundPackExtended({sign, ua.exponent + ub.exponent - extendedExponentBias + 1, product}, flags);
}

}  // namespace softwareExtended
