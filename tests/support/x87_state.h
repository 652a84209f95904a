#pragma once
// The x87 unit's control word as tests see it (x86 only).

#include <cstdint>

inline std::uint16_t readControlWord()
{
    std::uint16_t word;
    asm volatile("fnstcw %0" : "=m"(word));
    return word;
}

// Clears the exception flags first, so that loading a word that unmasks
// them raises nothing.
inline void loadControlWord(std::uint16_t word) { asm volatile("fnclex\n\tfldcw %0" : : "m"(word)); }
