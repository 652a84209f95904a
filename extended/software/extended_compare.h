#pragma once
// Comparison. An ordered comparison (<, <=, >, >=: the x87 fcomi) is invalid
// for any NaN; an equality (==, !=: fucomi) only for a signaling NaN. Either
// is invalid for an unsupported operand, and flags a denormal operand.

#include "extended/software/unpacked_extended.h"

namespace softwareExtended {

enum class ExtendedOrder : std::uint8_t { less, equal, greater, unordered };

enum class ComparisonKind : std::uint8_t { ordered, equality };

// The order of two values that are not NaNs: by sign, then by magnitude
// (signed zeros are equal).
constexpr ExtendedOrder orderOf(const UnpackedExtended& a, const UnpackedExtended& b)
{
    bool aZero = a.kind == ExtendedKind::zero;
    bool bZero = b.kind == ExtendedKind::zero;
    if (aZero && bZero) return ExtendedOrder::equal;
    if (aZero) return b.sign ? ExtendedOrder::greater : ExtendedOrder::less;
    if (bZero) return a.sign ? ExtendedOrder::less : ExtendedOrder::greater;
    if (a.sign != b.sign) return a.sign ? ExtendedOrder::less : ExtendedOrder::greater;
    // Infinities compare above every finite magnitude through their exponent.
    bool aBigger = a.exponent != b.exponent ? a.exponent > b.exponent : a.significand > b.significand;
    bool same = a.exponent == b.exponent && a.significand == b.significand;
    if (same) return ExtendedOrder::equal;
    return aBigger != a.sign ? ExtendedOrder::greater : ExtendedOrder::less;
}

// A zero or a normal value: nothing to flag, and the order of two of them
// is that of their signs and then of their fields read as one number.
constexpr bool isPlainExtended(ExtendedBits a)
{
    std::uint16_t field = a.signAndExponent & extendedExponentMask;
    if (field == 0) return a.significand == 0;
    return field != extendedExponentMask && (a.significand & extendedIntegerBit) != 0;
}

constexpr ExtendedOrder orderOfPlain(ExtendedBits a, ExtendedBits b)
{
    std::uint16_t aField = a.signAndExponent & extendedExponentMask;
    std::uint16_t bField = b.signAndExponent & extendedExponentMask;
    bool aSign = (a.signAndExponent & extendedSignBit) != 0;
    bool bSign = (b.signAndExponent & extendedSignBit) != 0;
    if (aField == 0 && bField == 0) return ExtendedOrder::equal;
    if (aSign != bSign) return aSign ? ExtendedOrder::less : ExtendedOrder::greater;
    if (aField == bField && a.significand == b.significand) return ExtendedOrder::equal;
    bool aBigger = aField != bField ? aField > bField : a.significand > b.significand;
    return aBigger != aSign ? ExtendedOrder::greater : ExtendedOrder::less;
}

constexpr ExtendedOrder compareExtended(ExtendedBits a, ExtendedBits b, ComparisonKind kind, ExtendedFlags& flags)
{
    if (isPlainExtended(a) && isPlainExtended(b)) return orderOfPlain(a, b);
    UnpackedExtended ua = unpackExtended(a);
    UnpackedExtended ub = unpackExtended(b);
    if (isNaNKind(ua.kind) || isNaNKind(ub.kind)) {
        bool quietOnly = ua.kind != ExtendedKind::signalingNaN && ub.kind != ExtendedKind::signalingNaN &&
                         ua.kind != ExtendedKind::unsupported && ub.kind != ExtendedKind::unsupported;
        if (kind == ComparisonKind::ordered || !quietOnly) flags |= invalidOperationFlag;
        return ExtendedOrder::unordered;
    }
    flagDenormalOperand(ua, flags);
    flagDenormalOperand(ub, flags);
    return orderOf(ua, ub);
}

}  // namespace softwareExtended
