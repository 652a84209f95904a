#pragma once
// Division of a 128-bit integer by a 64-bit one with its top bit set, by
// multiplying with the divisor's reciprocal: a table start refined by
// Newton steps, all in 64-bit multiplications, then one multiplication for
// the quotient and one for its remainder, with at most two corrections
// (Moller and Granlund, "Improved division by invariant integers").

#include <cstdint>
#include <type_traits>

#include "extended/wide_integer.h"

namespace extended::software {

// 11-bit starts: (2^19 - 3 x 2^8) / d for d = 256 to 511, the divisor's top
// nine bits.
struct ReciprocalStarts {
    std::uint16_t of[256];
};

constexpr ReciprocalStarts reciprocalStarts()
{
    ReciprocalStarts starts{};
    for (std::uint32_t d = 256; d < 512; d++)
        starts.of[d - 256] = static_cast<std::uint16_t>(((1u << 19) - 3 * (1u << 8)) / d);
    return starts;
}

inline constexpr ReciprocalStarts reciprocalStartTable = reciprocalStarts();

// floor((2^128 - 1) / d) - 2^64, for d from 2^63 to 2^64 - 1. Each step
// about doubles the correct bits of the one before (11, 21, 34, then all),
// every sum and product of 64 bits taken modulo 2^64 where the bound allows.
constexpr std::uint64_t reciprocalOf(std::uint64_t d)
{
    std::uint64_t d0 = d & 1;
    std::uint64_t d40 = (d >> 24) + 1;
    std::uint64_t d63 = (d >> 1) + d0;  // d / 2 rounded up
    // The top bit is set: the divisor's top nine bits less 256 are its next
    // eight (taken as such, no index can leave the table).
    std::uint64_t v0 = reciprocalStartTable.of[(d >> 55) & 0xFF];
    std::uint64_t v1 = (v0 << 11) - ((v0 * v0 * d40) >> 40) - 1;
    std::uint64_t v2 = (v1 << 13) + ((v1 * ((std::uint64_t{1} << 60) - v1 * d40)) >> 47);
    std::uint64_t e = ((v2 >> 1) & (0 - d0)) - v2 * d63;  // 2^96 - v2 d63 + (v2 / 2) d0
    std::uint64_t v3 = (v2 << 31) + (highHalf(productOf(v2, e)) >> 1);
    return v3 - highHalf(productOf(v3, d) + d) - d;
}

struct QuotientRemainder {
    std::uint64_t quotient;
    std::uint64_t remainder;
};

// (high x 2^64 + low) / d for high < d, d from 2^63, with d's reciprocal.
constexpr QuotientRemainder divideByReciprocal(std::uint64_t high, std::uint64_t low, std::uint64_t d,
                                               std::uint64_t reciprocal)
{
    WideInteger estimate = productOf(reciprocal, high) + wideOf(high, low);
    std::uint64_t quotient = highHalf(estimate) + 1;
    std::uint64_t remainder = low - quotient * d;
    // The estimate is one above or up to one below: the remainder tells.
    if (remainder > lowHalf(estimate)) {
        quotient--;
        remainder += d;
    }
    if (remainder >= d) [[unlikely]] {
        quotient++;
        remainder -= d;
    }
    return {quotient, remainder};
}

// The same quotient and remainder; on x86-64 at run time by the processor's
// own division of 128 bits by 64, one instruction.
constexpr QuotientRemainder divideWide(std::uint64_t high, std::uint64_t low, std::uint64_t d)
{
#if defined(__x86_64__)
    if (!std::is_constant_evaluated()) {
        std::uint64_t quotient = 0;
        std::uint64_t remainder = 0;
        asm("divq %4" : "=a"(quotient), "=d"(remainder) : "a"(low), "d"(high), "rm"(d) : "cc");
        return {quotient, remainder};
    }
#endif
    return divideByReciprocal(high, low, d, reciprocalOf(d));
}

}  // namespace extended::software
