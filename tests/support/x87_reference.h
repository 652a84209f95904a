#pragma once
// The x87 unit as the reference for the software extended arithmetic: each
// operation runs as the instructions the compiler emits for long double,
// under a control word with every exception masked, 64-bit precision and
// rounding to nearest, and gives its 80 bits and the exception flags of the
// status word. Where the x87 implementation is built (x86-64).

#if defined(STUDENT_RECORDS_X87_EXTENDED)

#include <cstdint>

#include "extended/extended_bits.h"

namespace x87Reference {

// Every exception masked, 64-bit precision; rounding to nearest, or toward
// zero for the cut.
constexpr std::uint16_t maskedControlWord = 0x037F;
constexpr std::uint16_t truncatingControlWord = 0x0F7F;
constexpr std::uint16_t exceptionFlagBits = 0x3F;

// An 80-bit value laid out as the unit loads and stores it.
struct Memory {
    std::uint64_t significand;
    std::uint16_t signAndExponent;
};

inline Memory memoryOf(extended::ExtendedBits bits) { return {bits.significand, bits.signAndExponent}; }
inline extended::ExtendedBits bitsOf(Memory memory) { return {memory.signAndExponent, memory.significand}; }

struct Result {
    extended::ExtendedBits bits;
    std::uint8_t flags;
};

struct DoubleResult {
    std::uint64_t bits;
    std::uint8_t flags;
};

struct CompareResult {
    bool less;
    bool equal;
    bool unordered;
    std::uint8_t flags;
};

struct CutResult {
    extended::ExtendedBits value;
    std::int64_t integer;
    std::uint8_t flags;
};

inline std::uint8_t flagsOf(std::uint16_t statusWord)
{
    return static_cast<std::uint8_t>(statusWord & exceptionFlagBits);
}

// Whether the unit reports a denormal operand (the status word's 0x02): an
// addition of the smallest denormal to itself sets it on every x87 processor.
// QEMU's emulation of the unit never does; there the unit is no reference for
// that one flag (the software's is still held against the tables of expected
// flags), and asTheUnitReports leaves it out of the flags compared with it.
constexpr std::uint8_t denormalOperandFlag = 0x02;

inline bool reportsDenormalOperand()
{
    static const bool reports = [] {
        Memory smallest{1, 0}, out{};
        std::uint16_t status;
        asm volatile(
            "fnclex\n\t"
            "fldcw %3\n\t"
            "fldt %2\n\t"
            "fld %%st(0)\n\t"
            "faddp %%st, %%st(1)\n\t"
            "fstpt %0\n\t"
            "fnstsw %1"
            : "=m"(out), "=a"(status)
            : "m"(smallest), "m"(maskedControlWord));
        return (flagsOf(status) & denormalOperandFlag) != 0;
    }();
    return reports;
}

// Flags as this unit reports them: the denormal operand left out where it
// never reports one.
inline std::uint8_t asTheUnitReports(std::uint8_t flags)
{
    return reportsDenormalOperand() ? flags : static_cast<std::uint8_t>(flags & ~denormalOperandFlag);
}

// The four arithmetic operations, in the order of the compiler's own code
// for a op b: a loaded first, then b, then the popping operation.
#define X87_REFERENCE_BINARY(name, instruction)                            \
    inline Result name(extended::ExtendedBits a, extended::ExtendedBits b) \
    {                                                                      \
        Memory ma = memoryOf(a), mb = memoryOf(b), out{};                  \
        std::uint16_t status;                                              \
        asm volatile(                                                      \
            "fnclex\n\t"                                                   \
            "fldcw %4\n\t"                                                 \
            "fldt %2\n\t"                                                  \
            "fldt %3\n\t" instruction                                      \
            "\n\t"                                                         \
            "fstpt %0\n\t"                                                 \
            "fnstsw %1"                                                    \
            : "=m"(out), "=a"(status)                                      \
            : "m"(ma), "m"(mb), "m"(maskedControlWord));                   \
        return {bitsOf(out), flagsOf(status)};                             \
    }

X87_REFERENCE_BINARY(add, "faddp %%st, %%st(1)")
X87_REFERENCE_BINARY(subtract, "fsubrp %%st, %%st(1)")
X87_REFERENCE_BINARY(multiply, "fmulp %%st, %%st(1)")
X87_REFERENCE_BINARY(divide, "fdivrp %%st, %%st(1)")

#undef X87_REFERENCE_BINARY

// a against b with fcomi (ordered) or fucomi (equality), as the compiler
// emits them for a < b and a == b.
inline CompareResult compare(extended::ExtendedBits a, extended::ExtendedBits b, bool ordered)
{
    Memory ma = memoryOf(a), mb = memoryOf(b);
    std::uint16_t status;
    bool below, zero, parity;
    if (ordered)
        asm volatile("fnclex\n\tfldcw %6\n\tfldt %5\n\tfldt %4\n\tfcomip %%st(1), %%st\n\tfstp %%st(0)\n\tfnstsw %3"
                     : "=@ccc"(below), "=@ccz"(zero), "=@ccp"(parity), "=a"(status)
                     : "m"(ma), "m"(mb), "m"(maskedControlWord));
    else
        asm volatile("fnclex\n\tfldcw %6\n\tfldt %5\n\tfldt %4\n\tfucomip %%st(1), %%st\n\tfstp %%st(0)\n\tfnstsw %3"
                     : "=@ccc"(below), "=@ccz"(zero), "=@ccp"(parity), "=a"(status)
                     : "m"(ma), "m"(mb), "m"(maskedControlWord));
    return {below && !parity, zero && !parity, parity, flagsOf(status)};
}

inline DoubleResult toDouble(extended::ExtendedBits a)
{
    Memory ma = memoryOf(a);
    std::uint64_t out;
    std::uint16_t status;
    asm volatile("fnclex\n\tfldcw %3\n\tfldt %2\n\tfstpl %0\n\tfnstsw %1"
                 : "=m"(out), "=a"(status)
                 : "m"(ma), "m"(maskedControlWord));
    return {out, flagsOf(status)};
}

inline Result fromDouble(std::uint64_t doubleBits)
{
    Memory out{};
    std::uint16_t status;
    asm volatile("fnclex\n\tfldcw %3\n\tfldl %2\n\tfstpt %0\n\tfnstsw %1"
                 : "=m"(out), "=a"(status)
                 : "m"(doubleBits), "m"(maskedControlWord));
    return {bitsOf(out), flagsOf(status)};
}

inline Result fromInteger(std::int64_t integer)
{
    Memory out{};
    std::uint16_t status;
    asm volatile("fnclex\n\tfldcw %3\n\tfildll %2\n\tfstpt %0\n\tfnstsw %1"
                 : "=m"(out), "=a"(status)
                 : "m"(integer), "m"(maskedControlWord));
    return {bitsOf(out), flagsOf(status)};
}

// frndint under rounding toward zero.
inline Result trunc(extended::ExtendedBits a)
{
    Memory ma = memoryOf(a), out{};
    std::uint16_t status;
    asm volatile("fnclex\n\tfldcw %3\n\tfldt %2\n\tfrndint\n\tfldcw %4\n\tfstpt %0\n\tfnstsw %1"
                 : "=m"(out), "=a"(status)
                 : "m"(ma), "m"(truncatingControlWord), "m"(maskedControlWord));
    return {bitsOf(out), flagsOf(status)};
}

// a - trunc(a), the subtraction ordered as the compiler orders v - t.
inline Result frac(extended::ExtendedBits a)
{
    Memory ma = memoryOf(a), out{};
    std::uint16_t status;
    asm volatile(
        "fnclex\n\tfldcw %3\n\tfldt %2\n\tfld %%st(0)\n\tfrndint\n\tfldcw %4\n\t"
        "fsubrp %%st, %%st(1)\n\tfstpt %0\n\tfnstsw %1"
        : "=m"(out), "=a"(status)
        : "m"(ma), "m"(truncatingControlWord), "m"(maskedControlWord));
    return {bitsOf(out), flagsOf(status)};
}

// The truncating store and the load of its integer.
inline CutResult cutSmall(extended::ExtendedBits a)
{
    Memory ma = memoryOf(a), out{};
    std::int64_t integer;
    std::uint16_t status;
    asm volatile("fnclex\n\tfldcw %4\n\tfldt %3\n\tfisttpll %1\n\tfildll %1\n\tfstpt %0\n\tfnstsw %2"
                 : "=m"(out), "=m"(integer), "=a"(status)
                 : "m"(ma), "m"(maskedControlWord));
    return {bitsOf(out), integer, flagsOf(status)};
}

}  // namespace x87Reference

#endif
