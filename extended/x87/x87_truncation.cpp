#include "extended/x87/x87_truncation.h"

#include <cstdint>

namespace extended {
namespace {

// Bits 8 and 9 select the 64-bit significand, bits 10 and 11 rounding
// toward zero.
constexpr std::uint16_t truncatingControlBits = 0x0F00;

constexpr long double twoToThe63 = 0x1p63L;

// The compiler's own reading of CPUID leaf 1 (ECX bit 0), taken here in
// case the cut runs before the static constructors that would take it.
bool processorHasSse3()
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("sse3");
}

}  // namespace

TruncatingStore truncatingStore = TruncatingStore::notAsked;

bool askForTruncatingStore()
{
    bool present = processorHasSse3();
    truncatingStore = present ? TruncatingStore::present : TruncatingStore::absent;
    return present;
}

long double truncBySwitchingControlWord(long double v)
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

// The cut is an integer below 2^63 in magnitude, which converts exactly both
// ways; -0 becomes +0, as with the truncating store.
SmallIntegerPart cutSmallBySwitchingControlWord(long double v)
{
    std::int64_t integer = static_cast<std::int64_t>(truncBySwitchingControlWord(v));
    return {static_cast<long double>(integer), integer};
}

// The cut of a negative value is the negated cut of its magnitude, which
// also gives -0 for -1 < v <= -0, as frndint does.
long double truncX87(long double v)
{
    if (truncatingStoreAvailable()) {
        long double magnitude = __builtin_fabsl(v);
        if (magnitude < twoToThe63) {
            long double cut = cutSmallX87(magnitude).value;
            return __builtin_signbit(v) ? -cut : cut;
        }
    }
    return truncBySwitchingControlWord(v);
}

long double fracX87(long double v) { return v - truncX87(v); }

}  // namespace extended
