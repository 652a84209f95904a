#pragma once
// The fields of an 80-bit extended-precision value: a sign bit and a 15-bit
// biased exponent in its high 16 bits, a 64-bit significand with an explicit
// integer bit in its low 64.

#include <cstdint>
#include <cstring>

constexpr std::uint16_t extendedSignBit = 0x8000;
constexpr std::uint16_t extendedExponentMask = 0x7FFF;  // all ones: infinities and NaNs
constexpr int extendedExponentBias = 16383;
constexpr std::uint64_t extendedIntegerBit = std::uint64_t{1} << 63;

// The magnitude: the biased exponent without the sign bit and the
// significand with its integer bit.
struct ExtendedMagnitude {
    std::uint16_t biasedExponent;
    std::uint64_t significand;
};

struct ExtendedFields {
    bool negative;
    ExtendedMagnitude magnitude;
};

// The two fields are read with loads of their own sizes (a wider load across
// the end of the value would wait for the store of the value to finish
// instead of taking its bytes from it).
inline ExtendedFields decodeExtended(const long double& x)
{
    std::uint64_t significand;
    std::uint16_t signAndExponent;
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&x);
    std::memcpy(&significand, bytes, sizeof significand);
    std::memcpy(&signAndExponent, bytes + sizeof significand, sizeof signAndExponent);
    return {(signAndExponent & extendedSignBit) != 0,
            {static_cast<std::uint16_t>(signAndExponent & extendedExponentMask), significand}};
}
