#pragma once
// Addition and subtraction: the sum of the two exact values, rounded once.

#include "extended/software/round_pack.h"
#include "extended/software/unpacked_extended.h"

namespace extended::software {

// The order of two finite magnitudes: the exponent (a denormal's is above
// -64), then the significand.
constexpr WideInteger magnitudeKey(const UnpackedExtended& v)
{
    return wideOf(static_cast<std::uint64_t>(v.exponent + 64), v.significand);
}

// A significand x 2^63 shifted right by distance (0 and up), the bits
// shifted out kept as a sticky lowest bit. Up to 63 none is lost.
constexpr WideInteger alignedSignificand(std::uint64_t significand, std::int32_t distance)
{
    if (distance < 64) [[likely]]
        return wideOf((significand >> distance) >> 1, significand << (63 - distance));
    if (distance < 127) {
        std::uint64_t sticky = (significand << (127 - distance)) != 0 ? 1 : 0;
        return (significand >> (distance - 63)) | sticky;
    }
    return 1;
}

// Both operands finite and nonzero. The larger magnitude's significand sits
// one bit below the top of 128 bits (room for the carry of a sum); the
// smaller one is shifted right to its exponent, its bits beyond 128 kept as
// a sticky bit, which is enough for the rounding at 64 bits. When the signs
// differ the smaller one is negated: the sum is then the difference, never
// negative, and zero only for equal magnitudes (+0).
[[gnu::noinline]] constexpr ExtendedBits addFinite(UnpackedExtended a, UnpackedExtended b, ExtendedFlags& flags)
{
    bool swap = magnitudeKey(b) > magnitudeKey(a);
    const UnpackedExtended& large = swap ? b : a;
    const UnpackedExtended& small = swap ? a : b;
    WideInteger smallWide = alignedSignificand(small.significand, large.exponent - small.exponent);
    WideInteger negation = 0 - static_cast<WideInteger>(a.sign != b.sign);
    WideInteger sum = wideOf(large.significand >> 1, large.significand << 63) + ((smallWide ^ negation) - negation);
    if (sum == 0) return ExtendedBits::zero(false);
    int shift = leadingZeros(sum);
    return roundPackResult(large.sign, large.exponent + 1 - shift, sum << shift, flags);
}

// The same sum of two normal values, in line for the common case, exponents
// less than 64 apart. The larger one is chosen by masks, not by a branch:
// which one is larger is anyone's guess; so is whether the signs differ, and
// the smaller one is negated by masks. The 128 bits are two words here, added
// with an explicit carry, which compilers keep in registers.
[[gnu::always_inline]] constexpr ExtendedBits addNormal(ExtendedBits a, ExtendedBits b, ExtendedFlags& flags)
{
    std::int32_t aExponent = a.biasedExponent();
    std::int32_t bExponent = b.biasedExponent();
    std::uint64_t swap =
        0 - static_cast<std::uint64_t>(wideOf(bExponent, b.significand) > wideOf(aExponent, a.significand));
    std::int32_t exponent = aExponent ^ ((aExponent ^ bExponent) & static_cast<std::int32_t>(swap));
    std::int32_t distance = 2 * exponent - aExponent - bExponent;
    if (distance > 63) [[unlikely]]
        return addFinite(normalOperand(a), normalOperand(b), flags);
    std::uint64_t large = a.significand ^ ((a.significand ^ b.significand) & swap);
    std::uint64_t small = a.significand ^ b.significand ^ large;
    bool sign = ((a.signAndExponent ^ ((a.signAndExponent ^ b.signAndExponent) & swap)) & extendedSignBit) != 0;
    // The smaller significand at its place, negated when the signs differ.
    std::uint64_t negation = 0 - static_cast<std::uint64_t>(a.sign() != b.sign());
    std::uint64_t smallLow = small << (63 - distance);
    std::uint64_t smallHigh = (small >> distance) >> 1;
    smallHigh = (smallHigh ^ negation) + (negation & static_cast<std::uint64_t>(smallLow == 0));
    smallLow = (smallLow ^ negation) - negation;
    std::uint64_t low = (large << 63) + smallLow;
    std::uint64_t high = (large >> 1) + smallHigh + static_cast<std::uint64_t>(low < smallLow);
    if (high == 0) [[unlikely]] {
        // A difference that cancelled the whole high word.
        if (low == 0) return ExtendedBits::zero(false);
        high = low;
        low = 0;
        exponent -= 64;
    }
    int shift = std::countl_zero(high);
    high = (high << shift) | ((low >> 1) >> (63 - shift));
    return roundPackResult(sign, exponent + 1 - shift, wideOf(high, low << shift), flags);
}

// Any operand not normal.
[[gnu::noinline]] constexpr ExtendedBits addSpecial(ExtendedBits a, ExtendedBits b, ExtendedFlags& flags)
{
    UnpackedExtended ua = unpackExtended(a);
    UnpackedExtended ub = unpackExtended(b);
    if (ua.isNaN() || ub.isNaN()) return propagateNaN(a, ua, b, ub, flags);
    flagDenormalOperand(ua, flags);
    flagDenormalOperand(ub, flags);
    bool aInfinite = ua.kind == ExtendedClass::infinity;
    bool bInfinite = ub.kind == ExtendedClass::infinity;
    if (aInfinite || bInfinite) {
        if (aInfinite && bInfinite && ua.sign != ub.sign) {
            flags |= invalidOperationFlag;
            return defaultExtendedNaN;
        }
        return ExtendedBits::infinity(aInfinite ? ua.sign : ub.sign);
    }
    bool aZero = ua.kind == ExtendedClass::zero;
    bool bZero = ub.kind == ExtendedClass::zero;
    if (aZero && bZero) return ExtendedBits::zero(ua.sign && ub.sign);
    // x + 0 is x, packed again: a pseudo-denormal comes out normal.
    if (aZero || bZero) {
        const UnpackedExtended& v = aZero ? ub : ua;
        return roundPackExtended({v.sign, v.exponent, wideOf(v.significand, 0)}, flags);
    }
    return addFinite(ua, ub, flags);
}

// Both operands normal and below the largest binade: their sum is at most
// twice the largest value there, which the largest binade holds exactly, so
// it stays finite and raises nothing that stops the program (a difference
// that cancels to a tiny result raises only the masked underflow and
// precision).
constexpr bool sumCannotStop(ExtendedBits a, ExtendedBits b)
{
    constexpr std::uint16_t bound = extendedExponentMask - 2;
    return a.integerBit() && b.integerBit() && static_cast<std::uint16_t>(a.biasedExponent() - 1) < bound &&
           static_cast<std::uint16_t>(b.biasedExponent() - 1) < bound;
}

[[gnu::always_inline]] constexpr ExtendedBits addExtended(ExtendedBits a, ExtendedBits b, ExtendedFlags& flags)
{
    if (bothNormal(a, b)) [[likely]]
        return addNormal(a, b, flags);
    return addSpecial(a, b, flags);
}

// a + (-b), except that a NaN b is passed on with its own sign.
[[gnu::always_inline]] constexpr ExtendedBits subtractExtended(ExtendedBits a, ExtendedBits b, ExtendedFlags& flags)
{
    if (bothNormal(a, b)) [[likely]]
        return addNormal(a, b.negated(), flags);
    if (b.isNaN()) return propagateNaN(a, unpackExtended(a), b, unpackExtended(b), flags);
    return addSpecial(a, b.negated(), flags);
}

}  // namespace extended::software
