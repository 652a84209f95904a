#pragma once
// Multiplication: the exact 128-bit product of the significands, rounded
// once.

#include "extended/software/round_pack.h"
#include "extended/software/unpacked_extended.h"

namespace extended::software {

// Both operands finite and nonzero: (a / 2^63) (b / 2^63) = product / 2^126,
// the product's top bit at 2^127 or 2^126.
[[gnu::always_inline]] constexpr ExtendedBits multiplyFinite(const UnpackedExtended& a, const UnpackedExtended& b,
                                                             ExtendedFlags& flags)
{
    WideInteger product = productOf(a.significand, b.significand);
    int shift = 1 - static_cast<int>(highHalf(product) >> 63);
    std::int32_t exponent = a.exponent + b.exponent - extendedExponentBias + 1 - shift;
    return roundPackResult(a.sign != b.sign, exponent, product << shift, flags);
}

// Any operand not normal.
[[gnu::noinline]] constexpr ExtendedBits multiplySpecial(ExtendedBits a, ExtendedBits b, ExtendedFlags& flags)
{
    UnpackedExtended ua = unpackExtended(a);
    UnpackedExtended ub = unpackExtended(b);
    if (ua.isNaN() || ub.isNaN()) return propagateNaN(a, ua, b, ub, flags);
    bool sign = ua.sign != ub.sign;
    bool infinite = ua.kind == ExtendedClass::infinity || ub.kind == ExtendedClass::infinity;
    bool zero = ua.kind == ExtendedClass::zero || ub.kind == ExtendedClass::zero;
    if (infinite && zero) {
        flags |= invalidOperationFlag;
        return defaultExtendedNaN;
    }
    flagDenormalOperand(ua, flags);
    flagDenormalOperand(ub, flags);
    if (infinite) return ExtendedBits::infinity(sign);
    if (zero) return ExtendedBits::zero(sign);
    return multiplyFinite(ua, ub, flags);
}

// Both operands normal, with exponents whose sum keeps the product, even
// carried once and rounded up, below the largest exponent: it raises nothing
// that stops the program (a tiny product raises only the masked underflow
// and precision).
constexpr bool productCannotStop(ExtendedBits a, ExtendedBits b)
{
    return bothNormal(a, b) &&
           a.biasedExponent() + b.biasedExponent() < extendedExponentMask - 1 + extendedExponentBias;
}

[[gnu::always_inline]] constexpr ExtendedBits multiplyExtended(ExtendedBits a, ExtendedBits b, ExtendedFlags& flags)
{
    if (bothNormal(a, b)) [[likely]]
        return multiplyFinite(normalOperand(a), normalOperand(b), flags);
    return multiplySpecial(a, b, flags);
}

}  // namespace extended::software
