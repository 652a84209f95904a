#include "textio/extended_rounding.h"

#include <cstdint>

namespace {

// Bits 8 and 9 select the 64-bit significand, bits 10 and 11 rounding
// toward zero.
constexpr std::uint16_t truncatingControlBits = 0x0F00;

}  // namespace

long double truncExtended(long double v)
{
    std::uint16_t saved;
    asm volatile("fnstcw %0" : "=m"(saved));
    std::uint16_t truncating = static_cast<std::uint16_t>(saved | truncatingControlBits);
    // One asm block, so that nothing else runs under the truncating word.
    asm volatile(
        "fldcw %1\n\t"
        "frndint\n\t"
        "fldcw %2"
        : "+t"(v)
        : "m"(truncating), "m"(saved));
    return v;
}

long double fracExtended(long double v)
{
    return v - truncExtended(v);
}
