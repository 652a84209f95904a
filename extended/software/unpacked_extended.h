#pragma once
// An 80-bit value taken apart into what the operations work on, and the
// results every operation shares: zeros, infinities, the default NaN and the
// NaN an operation passes on.
//
// The x87 classes: a biased exponent of 0 with the integer bit clear is a
// denormal (or zero), with it set a pseudo-denormal (read as exponent 1); an
// exponent between them with the integer bit clear is an unnormal, and an
// all-ones exponent with it clear a pseudo-infinity or pseudo-NaN: these
// three are unsupported, and an operation on them is invalid.

#include <bit>
#include <cstdint>

#include "extended/extended_bits.h"
#include "extended/software/extended_flags.h"

namespace softwareExtended {

enum class ExtendedKind : std::uint8_t { zero, finite, infinity, quietNaN, signalingNaN, unsupported };

// A finite value is significand / 2^63 x 2^(exponent - bias), with the
// significand's top bit set: a denormal's exponent is below 1.
struct UnpackedExtended {
    ExtendedKind kind;
    bool sign;
    bool denormal;  // a denormal or pseudo-denormal operand
    std::int32_t exponent;
    std::uint64_t significand;
};


// The x87 unit's default NaN (the real indefinite).
constexpr ExtendedBits defaultExtendedNaN = {0xFFFF, 0xC000000000000000};

constexpr ExtendedBits extendedZero(bool sign) { return {static_cast<std::uint16_t>(sign ? extendedSignBit : 0), 0}; }

constexpr ExtendedBits extendedInfinity(bool sign)
{
    return {static_cast<std::uint16_t>((sign ? extendedSignBit : 0) | extendedExponentMask), extendedIntegerBit};
}

constexpr bool isNaNKind(ExtendedKind kind)
{
    return kind == ExtendedKind::quietNaN || kind == ExtendedKind::signalingNaN || kind == ExtendedKind::unsupported;
}

constexpr UnpackedExtended unpackExtended(ExtendedBits bits)
{
    bool sign = (bits.signAndExponent & extendedSignBit) != 0;
    std::int32_t field = bits.signAndExponent & extendedExponentMask;
    std::uint64_t significand = bits.significand;
    bool integerBit = (significand & extendedIntegerBit) != 0;
    if (field == extendedExponentMask) {
        if (!integerBit) return {ExtendedKind::unsupported, sign, false, field, significand};
        if (significand == extendedIntegerBit) return {ExtendedKind::infinity, sign, false, field, significand};
        ExtendedKind kind = (significand & extendedQuietBit) != 0 ? ExtendedKind::quietNaN : ExtendedKind::signalingNaN;
        return {kind, sign, false, field, significand};
    }
    if (field == 0) {
        if (significand == 0) return {ExtendedKind::zero, sign, false, 0, 0};
        int shift = std::countl_zero(significand);
        return {ExtendedKind::finite, sign, true, 1 - shift, significand << shift};
    }
    if (!integerBit) return {ExtendedKind::unsupported, sign, false, field, significand};
    return {ExtendedKind::finite, sign, false, field, significand};
}

// The denormal-operand flag for the finite operands given.
constexpr void flagDenormalOperand(const UnpackedExtended& v, ExtendedFlags& flags)
{
    if (v.kind == ExtendedKind::finite && v.denormal) flags |= denormalOperandFlag;
}

// The result of an operation with a NaN or an unsupported operand: an
// unsupported or signaling operand is invalid; an unsupported one gives the
// default NaN; otherwise the NaN passed on is quiet, and of two NaNs the
// quiet one, or else the one with the larger significand (the positive one
// on equal significands).
constexpr ExtendedBits propagateNaN(ExtendedBits a, const UnpackedExtended& ua, ExtendedBits b,
                                    const UnpackedExtended& ub, ExtendedFlags& flags)
{
    if (ua.kind == ExtendedKind::unsupported || ub.kind == ExtendedKind::unsupported) {
        flags |= invalidOperationFlag;
        return defaultExtendedNaN;
    }
    if (ua.kind == ExtendedKind::signalingNaN || ub.kind == ExtendedKind::signalingNaN) flags |= invalidOperationFlag;
    ExtendedBits chosen = a;
    if (!isNaNKind(ua.kind)) {
        chosen = b;
    } else if (isNaNKind(ub.kind)) {
        if (ua.kind != ub.kind)
            chosen = ua.kind == ExtendedKind::quietNaN ? a : b;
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

}  // namespace softwareExtended
