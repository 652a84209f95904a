#pragma once
// Comparison. An ordered comparison (<, <=, >, >=: the x87 fcomi) is invalid
// for any NaN; an equality (==, !=: fucomi) only for a signaling NaN. Either
// is invalid for an unsupported operand, and flags a denormal operand.

#include "platform/software_extended/unpacked_extended.h"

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

constexpr ExtendedOrder compareExtended(ExtendedBits a, ExtendedBits b, ComparisonKind kind, ExtendedFlags& flags)
{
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
