#pragma once
// The x87 unit as tests see it: its control word, and 80-bit values built
// from their fields.

#include <cstdint>
#include <cstring>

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
