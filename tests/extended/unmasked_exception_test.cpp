// The hook of the software arithmetic, installed by the test in place of the
// run time's: every operation whose result raises an unmasked exception calls
// it once, with the exception that the x87 unit reports first, and gives its
// masked result when the hook returns; masked exceptions (underflow, inexact)
// and comparisons for equality with a quiet NaN never call it; without a hook
// every operation gives its masked result alone.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <ostream>

#include "extended/software/software_extended_real.h"
#include "extended/unmasked_exception.h"
#include "support/extended_bits_text.h"
#include "support/text_difference.h"

namespace TEST_FILE {

namespace {

using extended::UnmaskedException;
using Real = extended::SoftwareExtendedReal;

int hookCalls = 0;
UnmaskedException hookSaw = UnmaskedException::overflow;

void recordingHook(UnmaskedException exception)
{
    hookCalls++;
    hookSaw = exception;
}

// An operand the compiler cannot see into: the operation runs at run time.
Real opaque(extended::ExtendedBits bits)
{
    asm volatile("" : "+m"(bits));
    return Real::fromBits(bits);
}

constexpr extended::ExtendedBits huge = {0x7FF0, extended::extendedIntegerBit};
constexpr extended::ExtendedBits largest = {0x7FFE, ~std::uint64_t{0}};
constexpr extended::ExtendedBits tiny = {0x0001, extended::extendedIntegerBit};
constexpr extended::ExtendedBits oneBits = {0x3FFF, extended::extendedIntegerBit};
constexpr extended::ExtendedBits zeroBits = {0x0000, 0};
constexpr extended::ExtendedBits infinity = extended::ExtendedBits::infinity(false);
constexpr extended::ExtendedBits quietNaNBits = {0xFFFF, 0xC000000000000000};
constexpr extended::ExtendedBits signalingNaN = {0x7FFF, 0x8000000000000001};
constexpr extended::ExtendedBits defaultNaN = extended::ExtendedBits::defaultNaN();

// A bool, a double or a cut's integer shown as bits, so that one table holds
// every kind of result.
extended::ExtendedBits shown(bool b) { return {0, b ? 1u : 0u}; }
extended::ExtendedBits shown(double d) { return {0, std::bit_cast<std::uint64_t>(d)}; }

struct HookCase {
    const char* what;
    extended::ExtendedBits (*operation)();
    bool raises;
    UnmaskedException exception;    // when it raises
    extended::ExtendedBits masked;  // the result, whether the hook is called or not
};

void PrintTo(const HookCase& c, std::ostream* os) { *os << c.what; }

const HookCase hookCases[] = {
    {"huge times huge overflows", [] { return (opaque(huge) * opaque(huge)).bits(); }, true,
     UnmaskedException::overflow, infinity},
    {"the largest plus the largest overflows", [] { return (opaque(largest) + opaque(largest)).bits(); }, true,
     UnmaskedException::overflow, infinity},
    {"one by zero divides by zero", [] { return (opaque(oneBits) / opaque(zeroBits)).bits(); }, true,
     UnmaskedException::zeroDivide, infinity},
    {"zero by zero is invalid", [] { return (opaque(zeroBits) / opaque(zeroBits)).bits(); }, true,
     UnmaskedException::invalidOperation, defaultNaN},
    {"infinity minus infinity is invalid", [] { return (opaque(infinity) - opaque(infinity)).bits(); }, true,
     UnmaskedException::invalidOperation, defaultNaN},
    {"an ordered comparison with a quiet NaN is invalid", [] { return shown(opaque(quietNaNBits) < opaque(oneBits)); },
     true, UnmaskedException::invalidOperation, shown(false)},
    {"an equality with a quiet NaN raises nothing", [] { return shown(opaque(quietNaNBits) == opaque(oneBits)); },
     false, UnmaskedException::overflow, shown(false)},
    {"huge stored to a double overflows", [] { return shown(opaque(huge).toDouble()); }, true,
     UnmaskedException::overflow, shown(std::bit_cast<double>(std::uint64_t{0x7FF0000000000000}))},
    {"a signaling NaN from a double is invalid",
     [] {
         return Real::fromDouble(std::bit_cast<double>(opaque({0, 0x7FF0000000000001}).bits().significand)).bits();
     },
     true,
     UnmaskedException::invalidOperation,
     {0x7FFF, 0xC000000000000800}},
    {"the cut of a signaling NaN is invalid",
     [] { return truncExtended(opaque(signalingNaN)).bits(); },
     true,
     UnmaskedException::invalidOperation,
     {0x7FFF, 0xC000000000000001}},
    {"the small cut of a NaN is invalid",
     [] {
         return extended::ExtendedBits{0, static_cast<std::uint64_t>(cutSmall(opaque(quietNaNBits)).integer)};
     },
     true,
     UnmaskedException::invalidOperation,
     {0, std::uint64_t{1} << 63}},
    {"tiny times tiny underflows to zero and raises nothing", [] { return (opaque(tiny) * opaque(tiny)).bits(); },
     false, UnmaskedException::overflow, zeroBits},
    {"one by three is inexact and raises nothing",
     [] { return (opaque(oneBits) / Real::fromInteger(3)).bits(); },
     false,
     UnmaskedException::overflow,
     {0x3FFD, 0xAAAAAAAAAAAAAAAB}},
};

class UnmaskedExceptionHook : public testing::TestWithParam<HookCase> {
protected:
    void SetUp() override { hookCalls = 0; }
    void TearDown() override { extended::installUnmaskedExceptionHook(nullptr); }
};

TEST_P(UnmaskedExceptionHook, IsCalledOnceForAnUnmaskedExceptionAndTheMaskedResultFollows)
{
    const HookCase& c = GetParam();
    extended::installUnmaskedExceptionHook(recordingHook);
    EXPECT_EQ(c.operation(), c.masked);
    EXPECT_EQ(hookCalls, c.raises ? 1 : 0);
    if (c.raises) {
        EXPECT_EQ(hookSaw, c.exception);
    }
}

TEST_P(UnmaskedExceptionHook, WithoutAHookTheMaskedResultComesAlone)
{
    const HookCase& c = GetParam();
    EXPECT_EQ(c.operation(), c.masked);
    extended::installUnmaskedExceptionHook(recordingHook);
    extended::installUnmaskedExceptionHook(nullptr);
    EXPECT_EQ(c.operation(), c.masked);
    EXPECT_EQ(hookCalls, 0);
}

INSTANTIATE_TEST_SUITE_P(Operations, UnmaskedExceptionHook, testing::ValuesIn(hookCases),
                         [](const testing::TestParamInfo<HookCase>& info) { return testNameOf(info.param.what); });

}  // namespace

}  // namespace TEST_FILE
