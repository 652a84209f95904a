#pragma once
// Division: 66 bits of the exact quotient of the significands, its
// remainder kept as a sticky bit, rounded once.

#include "extended/software/reciprocal_division.h"
#include "extended/software/round_pack.h"
#include "extended/software/unpacked_extended.h"

namespace extended::software {

// Both operands finite and nonzero, their significands with the top bit
// set. When a >= b, a / b = 1 + (a - b) / b, and the quotient of 2^64 (a -
// b) by b gives the 64 bits after the leading one; otherwise that of 2^64 a
// gives 64 bits from the leading one. Twice the remainder against b gives
// one bit more, and whether anything is left.
[[gnu::always_inline]] constexpr ExtendedBits divideFinite(const UnpackedExtended& a, const UnpackedExtended& b,
                                                           ExtendedFlags& flags)
{
    std::uint64_t atLeastOne = a.significand >= b.significand ? 1 : 0;
    std::uint64_t dividend = a.significand - (atLeastOne != 0 ? b.significand : 0);
    QuotientRemainder division = divideWide(dividend, 0, b.significand);
    std::uint64_t rest = b.significand - division.remainder;
    std::uint64_t nextBit = division.remainder >= rest ? 1 : 0;  // 2 x remainder >= b
    std::uint64_t sticky = division.remainder != (nextBit != 0 ? rest : 0) ? 1 : 0;
    WideInteger quotient = wideOf(division.quotient, (nextBit << 63) | sticky);
    // a / b from 1 on: the leading one above, the lowest bit kept sticky.
    quotient = (quotient >> atLeastOne) | (quotient & atLeastOne) | (static_cast<WideInteger>(atLeastOne) << 127);
    std::int32_t exponent = a.exponent - b.exponent + extendedExponentBias - 1 + static_cast<std::int32_t>(atLeastOne);
    return roundPackResult(a.sign != b.sign, exponent, quotient, flags);
}

// Any operand not normal.
[[gnu::noinline]] constexpr ExtendedBits divideSpecial(ExtendedBits a, ExtendedBits b, ExtendedFlags& flags)
{
    UnpackedExtended ua = unpackExtended(a);
    UnpackedExtended ub = unpackExtended(b);
    if (ua.isNaN() || ub.isNaN()) return propagateNaN(a, ua, b, ub, flags);
    bool sign = ua.sign != ub.sign;
    bool aInfinite = ua.kind == ExtendedClass::infinity;
    bool bInfinite = ub.kind == ExtendedClass::infinity;
    bool aZero = ua.kind == ExtendedClass::zero;
    bool bZero = ub.kind == ExtendedClass::zero;
    if ((aInfinite && bInfinite) || (aZero && bZero)) {
        flags |= invalidOperationFlag;
        return defaultExtendedNaN;
    }
    if (bZero && !aInfinite) {
        flags |= zeroDivideFlag;
        return ExtendedBits::infinity(sign);
    }
    flagDenormalOperand(ua, flags);
    flagDenormalOperand(ub, flags);
    if (aInfinite) return ExtendedBits::infinity(sign);
    if (bInfinite || aZero) return ExtendedBits::zero(sign);
    return divideFinite(ua, ub, flags);
}

// Both operands normal, with exponents whose difference keeps the quotient,
// even rounded up to the next binade, below the largest exponent: it raises
// nothing that stops the program (a tiny quotient raises only the masked
// underflow and precision).
constexpr bool quotientCannotStop(ExtendedBits a, ExtendedBits b)
{
    return bothNormal(a, b) &&
           a.biasedExponent() - b.biasedExponent() < extendedExponentMask - 1 - extendedExponentBias;
}

[[gnu::always_inline]] constexpr ExtendedBits divideExtended(ExtendedBits a, ExtendedBits b, ExtendedFlags& flags)
{
    if (bothNormal(a, b)) [[likely]]
        return divideFinite(normalOperand(a), normalOperand(b), flags);
    return divideSpecial(a, b, flags);
}

}  // namespace extended::software
