#pragma once
// Comparison. An ordered comparison (<, <=, >, >=: the x87 fcomi) is invalid
// for any NaN; an equality (==, !=: fucomi) only for a signaling NaN. Either
// is invalid for an unsupported operand, and flags a denormal operand.

#include "extended/software/unpacked_extended.h"
#include "extended/wide_integer.h"

namespace extended::software {

enum class ExtendedOrder : std::uint8_t { less, equal, greater, unordered };

enum class ComparisonKind : std::uint8_t { ordered, equality };

// A key whose unsigned order is the order of values that are no NaNs,
// except that -0 comes just below +0: the magnitude with its top bit set,
// all of it flipped for a negative value.
constexpr WideInteger orderKey(bool sign, std::uint64_t magnitudeHigh, std::uint64_t magnitudeLow)
{
    std::uint64_t negative = 0 - static_cast<std::uint64_t>(sign);
    return wideOf((magnitudeHigh | (std::uint64_t{1} << 63)) ^ negative, magnitudeLow ^ negative);
}

// For zeros and normal values, the fields read as one number are the
// magnitude; they never flag anything.
constexpr bool bothPlain(ExtendedBits a, ExtendedBits b) { return a.isZeroOrNormal() && b.isZeroOrNormal(); }

constexpr bool bothPlainZeros(ExtendedBits a, ExtendedBits b)
{
    return ((a.signAndExponent | b.signAndExponent) & extendedExponentMask) == 0;
}

// By sign, then by the fields read as one number (reversed for negative
// values); both zeros are equal.
constexpr bool plainLess(ExtendedBits a, ExtendedBits b)
{
    if (bothPlainZeros(a, b)) return false;
    if (a.sign() != b.sign()) return a.sign();
    bool aBelow = a.biasedExponent() != b.biasedExponent() ? a.biasedExponent() < b.biasedExponent()
                                                           : a.significand < b.significand;
    bool same = a.biasedExponent() == b.biasedExponent() && a.significand == b.significand;
    return !same && aBelow != a.sign();
}

constexpr bool plainEqual(ExtendedBits a, ExtendedBits b)
{
    bool same = (a.signAndExponent == b.signAndExponent) & (a.significand == b.significand);
    bool zeros = bothPlainZeros(a, b);
    return same | zeros;
}

constexpr ExtendedOrder orderOfPlain(ExtendedBits a, ExtendedBits b)
{
    if (plainEqual(a, b)) return ExtendedOrder::equal;
    return plainLess(a, b) ? ExtendedOrder::less : ExtendedOrder::greater;
}

// Any operand neither zero nor normal. A denormal's magnitude is taken with
// its significand moved up to the top bit and its exponent below 1, moved up
// by 64 like every other, so that magnitudes stay in order.
[[gnu::noinline]] constexpr ExtendedOrder compareSpecial(ExtendedBits a, ExtendedBits b, ComparisonKind kind,
                                                         ExtendedFlags& flags)
{
    UnpackedExtended ua = unpackExtended(a);
    UnpackedExtended ub = unpackExtended(b);
    if (ua.isNaN() || ub.isNaN()) {
        bool quietOnly = ua.kind != ExtendedClass::signalingNaN && ub.kind != ExtendedClass::signalingNaN &&
                         ua.kind != ExtendedClass::unsupported && ub.kind != ExtendedClass::unsupported;
        if (kind == ComparisonKind::ordered || !quietOnly) flags |= invalidOperationFlag;
        return ExtendedOrder::unordered;
    }
    flagDenormalOperand(ua, flags);
    flagDenormalOperand(ub, flags);
    auto keyOf = [](const UnpackedExtended& v) {
        if (v.kind == ExtendedClass::zero) return orderKey(v.sign, 0, 0);
        return orderKey(v.sign, static_cast<std::uint64_t>(v.exponent + 64), v.significand);
    };
    WideInteger aKey = keyOf(ua);
    WideInteger bKey = keyOf(ub);
    if (aKey == bKey) return ExtendedOrder::equal;
    return aKey < bKey ? ExtendedOrder::less : ExtendedOrder::greater;
}

[[gnu::always_inline]] constexpr ExtendedOrder compareExtended(ExtendedBits a, ExtendedBits b, ComparisonKind kind,
                                                               ExtendedFlags& flags)
{
    if (bothPlain(a, b)) [[likely]]
        return orderOfPlain(a, b);
    return compareSpecial(a, b, kind, flags);
}

}  // namespace extended::software
