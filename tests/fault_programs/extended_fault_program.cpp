// After the normal start-up, raises one unmasked extended-precision exception
// in a step of its own, called from the driver: `overflow` (205), `zero-divide`
// (200), `invalid` (207), `double-overflow` (the store of a huge value to a
// double, 205) or `nan-compare` (an ordered comparison with a NaN, 207).
//
// Built twice: with the software arithmetic, and with the x87 unit itself
// (X87_FLAVOUR: long double and a wait after each operation, where the unit
// traps), so that a test can hold the two reports against each other.

#include <cstdint>
#include <cstring>

#include "extended/software/software_extended_real.h"
#include "runtime/initialise_runtime.h"
#include "runtime/process_entry.h"
#include "runtime/run_time_stop.h"

namespace {

const char* faultArgument = "";

// The operands pass through memory the compiler cannot see into, so that no
// operation is worked out at compile time.
extended::ExtendedBits opaque(extended::ExtendedBits bits)
{
    asm volatile("" : "+m"(bits));
    return bits;
}

#if defined(X87_FLAVOUR)

using Real = long double;

Real realFromBits(extended::ExtendedBits given)
{
    extended::ExtendedBits bits = opaque(given);
    Real value = 0;
    std::memcpy(&value, &bits.significand, sizeof bits.significand);
    std::memcpy(reinterpret_cast<unsigned char*>(&value) + sizeof bits.significand, &bits.signAndExponent,
                sizeof bits.signAndExponent);
    return value;
}

// Part of the step that stores, as the operator is part of the step that uses
// it: the stop names that step whatever the compiler would do with a call.
[[gnu::always_inline]] inline double toDouble(Real value) { return static_cast<double>(value); }
void waitForUnit() { asm volatile("fwait"); }
// The unit's ordered comparison (fcomi), as the program's x87 real makes it
// with either compiler.
[[gnu::always_inline]] inline bool orderedLess(Real a, Real b)
{
#if defined(__clang__)
#pragma clang fp exceptions(strict)
#endif
    return a < b;
}

#else

using Real = extended::SoftwareExtendedReal;

Real realFromBits(extended::ExtendedBits bits) { return Real::fromBits(opaque(bits)); }
[[gnu::always_inline]] inline double toDouble(Real value) { return value.toDouble(); }
void waitForUnit() {}
[[gnu::always_inline]] inline bool orderedLess(Real a, Real b) { return a < b; }

#endif

// About 1e4930: its square overflows, and so does its store to a double.
constexpr extended::ExtendedBits huge = {0x7FF0, extended::extendedIntegerBit};
constexpr extended::ExtendedBits one = {0x3FFF, extended::extendedIntegerBit};
constexpr extended::ExtendedBits zero = {0, 0};
constexpr extended::ExtendedBits quietNaN = {0xFFFF, 0xC000000000000000};

}  // namespace

volatile double storedDouble = 0;
volatile bool comparison = false;

extern "C" [[gnu::noinline]] void faultingStep(const char* kind)
{
    Real result = realFromBits(zero);
    if (std::strcmp(kind, "overflow") == 0) result = realFromBits(huge) * realFromBits(huge);
    if (std::strcmp(kind, "zero-divide") == 0) result = realFromBits(one) / realFromBits(zero);
    if (std::strcmp(kind, "invalid") == 0) result = realFromBits(zero) / realFromBits(zero);
    if (std::strcmp(kind, "double-overflow") == 0) storedDouble = toDouble(realFromBits(huge));
    if (std::strcmp(kind, "nan-compare") == 0) comparison = orderedLess(realFromBits(quietNaN), realFromBits(one));
    waitForUnit();
    storedDouble = toDouble(result);
}

namespace {

void driver()
{
    initialiseRuntime();
    faultingStep(faultArgument);
    endProgram();
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 1) faultArgument = argv[1];
    processEntry(driver);
}
