#pragma once
// An 80-bit value taken apart, once, into what the operations' rare cases
// work on: its class (the bits' own answer), its sign, and for a finite value
// an exponent and a significand with its top bit set. Also the results every
// operation shares: the NaN an operation passes on.

#include <bit>
#include <cstdint>

#include "extended/extended_bits.h"
#include "extended/software/extended_flags.h"

namespace extended::software {

// The x87 unit's default NaN (the real indefinite).
constexpr ExtendedBits defaultExtendedNaN = ExtendedBits::defaultNaN();

// A finite value is significand / 2^63 x 2^(exponent - bias): a denormal's
// exponent is below 1 (a pseudo-denormal's is 1).
struct UnpackedExtended {
    ExtendedClass kind;
    bool sign;
    std::int32_t exponent;
    std::uint64_t significand;

    constexpr bool isFinite() const { return kind == ExtendedClass::normal || kind == ExtendedClass::denormal; }
    constexpr bool isNaN() const
    {
        return kind == ExtendedClass::quietNaN || kind == ExtendedClass::signalingNaN ||
               kind == ExtendedClass::unsupported;
    }
};

constexpr UnpackedExtended unpackExtended(ExtendedBits bits)
{
    ExtendedClass kind = bits.classify();
    if (kind == ExtendedClass::denormal) {
        int shift = std::countl_zero(bits.significand);
        return {kind, bits.sign(), 1 - shift, bits.significand << shift};
    }
    return {kind, bits.sign(), bits.biasedExponent(), bits.significand};
}

// A normal value taken apart: its fields as they are.
constexpr UnpackedExtended normalOperand(ExtendedBits bits)
{
    return {ExtendedClass::normal, bits.sign(), bits.biasedExponent(), bits.significand};
}

// The common case of every operation of two operands.
constexpr bool bothNormal(ExtendedBits a, ExtendedBits b)
{
    return a.classify() == ExtendedClass::normal && b.classify() == ExtendedClass::normal;
}

// The denormal-operand flag for the operand given.
constexpr void flagDenormalOperand(const UnpackedExtended& v, ExtendedFlags& flags)
{
    if (v.kind == ExtendedClass::denormal) flags |= denormalOperandFlag;
}

// The result of an operation with a NaN or an unsupported operand: an
// unsupported or signaling operand is invalid; an unsupported one gives the
// default NaN; otherwise the NaN passed on is quiet, and of two NaNs the
// quiet one, or else the one with the larger significand (the positive one
// on equal significands).
constexpr ExtendedBits propagateNaN(ExtendedBits a, const UnpackedExtended& ua, ExtendedBits b,
                                    const UnpackedExtended& ub, ExtendedFlags& flags)
{
    if (ua.kind == ExtendedClass::unsupported || ub.kind == ExtendedClass::unsupported) {
        flags |= invalidOperationFlag;
        return defaultExtendedNaN;
    }
    if (ua.kind == ExtendedClass::signalingNaN || ub.kind == ExtendedClass::signalingNaN) flags |= invalidOperationFlag;
    ExtendedBits chosen = a;
    if (!ua.isNaN()) {
        chosen = b;
    } else if (ub.isNaN()) {
        if (ua.kind != ub.kind)
            chosen = ua.kind == ExtendedClass::quietNaN ? a : b;
        else if (b.significand > a.significand || (b.significand == a.significand && !ub.sign))
            chosen = b;
    }
    chosen.significand |= extendedQuietBit;
    return chosen;
}

// The NaN result of an operation of one operand.
constexpr ExtendedBits propagateNaN(ExtendedBits a, const UnpackedExtended& ua, ExtendedFlags& flags)
{
    return propagateNaN(a, ua, a, ua, flags);
}

}  // namespace extended::software
