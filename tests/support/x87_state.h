#pragma once
// The x87 unit as tests see it: its control word, and 80-bit values built
// from their fields.

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

inline std::uint16_t readControlWord()
{
    std::uint16_t word;
    asm volatile("fnstcw %0" : "=m"(word));
    return word;
}

// Clears the exception flags first, so that loading a word that unmasks
// them raises nothing.
inline void loadControlWord(std::uint16_t word)
{
    asm volatile("fnclex\n\tfldcw %0" : : "m"(word));
}

inline long double extendedFromFields(std::uint16_t signAndExponent, std::uint64_t significand)
{
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &significand, sizeof significand);
    std::memcpy(bytes + sizeof significand, &signAndExponent, sizeof signAndExponent);
    long double x;
    std::memcpy(&x, bytes, sizeof x);
    return x;
}

// The ten significant bytes of an 80-bit value: equal bits, equal arrays.
using ExtendedBits = std::array<std::uint8_t, 10>;

inline ExtendedBits bitsOf(long double value)
{
    ExtendedBits bits;
    std::memcpy(bits.data(), &value, bits.size());
    return bits;
}

// "SEEE:SSSSSSSSSSSSSSSS": the sign and exponent field, then the significand.
inline std::string bitsText(long double value)
{
    std::uint64_t significand;
    std::uint16_t signAndExponent;
    std::memcpy(&significand, &value, sizeof significand);
    std::memcpy(&signAndExponent, reinterpret_cast<const unsigned char*>(&value) + 8, sizeof signAndExponent);
    char text[24];
    std::snprintf(text, sizeof text, "%04X:%016llX", signAndExponent, static_cast<unsigned long long>(significand));
    return text;
}
