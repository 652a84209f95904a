#pragma once
// The 80 bits of an extended-precision value: the sign bit and the 15-bit
// biased exponent in 16 bits, the 64-bit significand with its explicit
// integer bit in 64. The bits answer what they are themselves, so that no
// caller takes the fields apart by hand.
//
// The x87 classes, by biased exponent and integer bit:
//   exponent 0:          integer bit clear: zero (significand 0) or denormal;
//                        set: pseudo-denormal (read as exponent 1)
//   exponent 1 to 7FFE:  set: normal; clear: unnormal
//   exponent 7FFF:       set: infinity (fraction 0) or NaN (quiet with bit
//                        62 set, else signaling); clear: pseudo-infinity or
//                        pseudo-NaN
// The unnormals, pseudo-infinities and pseudo-NaNs are unsupported: the x87
// unit refuses them as operands (an invalid operation) and treats them as
// NaNs.

#include <cstdint>

namespace extended {

constexpr std::uint16_t extendedSignBit = 0x8000;
constexpr std::uint16_t extendedExponentMask = 0x7FFF;  // all ones: infinities and NaNs
constexpr int extendedExponentBias = 16383;
constexpr std::uint64_t extendedIntegerBit = std::uint64_t{1} << 63;
constexpr std::uint64_t extendedQuietBit = std::uint64_t{1} << 62;

enum class ExtendedClass : std::uint8_t {
    zero,
    denormal,  // a denormal or a pseudo-denormal
    normal,
    infinity,
    quietNaN,
    signalingNaN,
    unsupported,  // an unnormal, a pseudo-infinity or a pseudo-NaN
};

struct ExtendedBits {
    std::uint16_t signAndExponent;
    std::uint64_t significand;

    constexpr bool operator==(const ExtendedBits&) const = default;

    constexpr bool sign() const { return (signAndExponent & extendedSignBit) != 0; }
    constexpr std::uint16_t biasedExponent() const { return signAndExponent & extendedExponentMask; }
    constexpr bool integerBit() const { return (significand & extendedIntegerBit) != 0; }
    // The significand below the integer bit.
    constexpr std::uint64_t fraction() const { return significand & ~extendedIntegerBit; }

    constexpr ExtendedClass classify() const
    {
        std::uint16_t exponent = biasedExponent();
        if (exponent == extendedExponentMask) {
            if (!integerBit()) return ExtendedClass::unsupported;
            if (fraction() == 0) return ExtendedClass::infinity;
            return (significand & extendedQuietBit) != 0 ? ExtendedClass::quietNaN : ExtendedClass::signalingNaN;
        }
        if (exponent == 0) return significand == 0 ? ExtendedClass::zero : ExtendedClass::denormal;
        return integerBit() ? ExtendedClass::normal : ExtendedClass::unsupported;
    }

    constexpr bool isZero() const { return biasedExponent() == 0 && significand == 0; }
    constexpr bool isInfinity() const { return classify() == ExtendedClass::infinity; }
    constexpr bool isUnsupported() const { return classify() == ExtendedClass::unsupported; }
    // Every pattern the unit treats as no number: NaNs and the unsupported.
    constexpr bool isNaN() const
    {
        ExtendedClass c = classify();
        return c == ExtendedClass::quietNaN || c == ExtendedClass::signalingNaN || c == ExtendedClass::unsupported;
    }
    // An exponent of all ones, whatever the significand.
    constexpr bool hasMaximumExponent() const { return biasedExponent() == extendedExponentMask; }
    // A zero or a normal value: the patterns no operation flags as an operand.
    constexpr bool isZeroOrNormal() const
    {
        std::uint16_t exponent = biasedExponent();
        if (exponent == 0) return significand == 0;
        return exponent != extendedExponentMask && integerBit();
    }

    constexpr ExtendedBits negated() const
    {
        return {static_cast<std::uint16_t>(signAndExponent ^ extendedSignBit), significand};
    }
    constexpr ExtendedBits magnitude() const { return {biasedExponent(), significand}; }

    static constexpr ExtendedBits zero(bool sign) { return {sign ? extendedSignBit : std::uint16_t{0}, 0}; }
    static constexpr ExtendedBits infinity(bool sign)
    {
        return {static_cast<std::uint16_t>((sign ? extendedSignBit : 0) | extendedExponentMask), extendedIntegerBit};
    }
    // The unit's default NaN (the real indefinite).
    static constexpr ExtendedBits defaultNaN() { return {0xFFFF, extendedIntegerBit | extendedQuietBit}; }
};

// The integer part of a value below 2^63 in magnitude, as a value and as an
// integer.
template <typename Real>
struct ExtendedIntegerPart {
    Real value;
    std::int64_t integer;
};

}  // namespace extended
