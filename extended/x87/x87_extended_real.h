#pragma once
// The extended-precision real computed by the x87 unit: a long double under
// the program's control word (64-bit significand, rounding to nearest,
// overflow, zero divide and invalid operation unmasked), wrapped so that every
// operation is the single x87 instruction it was. The constexpr operations run
// in constant evaluation with the compiler's own long double arithmetic,
// which rounds as the unit does.

#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "extended/extended_bits.h"
#include "extended/extended_real_type.h"
#include "extended/x87/x87_truncation.h"

// An ordered comparison (<, <=, >, >=) is the unit's signalling one (fcomi),
// invalid for any NaN, as GCC emits it; clang emits the quiet one (fucomi)
// unless told that the exceptions matter, which this tells it within one
// function.
#if defined(__clang__)
#define X87_SIGNALLING_COMPARISON _Pragma("clang fp exceptions(strict)")
#else
#define X87_SIGNALLING_COMPARISON
#endif

namespace extended {

class X87ExtendedReal {
public:
    constexpr X87ExtendedReal() = default;

    static constexpr X87ExtendedReal fromBits(ExtendedBits bits)
    {
        return X87ExtendedReal(
            std::bit_cast<long double>(FilledMemoryLayout{bits.significand, bits.signAndExponent, {}}));
    }

    // At run time the two fields are read with loads of their own sizes: a
    // wider load across the end of the value would wait for the store of the
    // value to finish instead of taking its bytes from it.
    constexpr ExtendedBits bits() const
    {
        if (std::is_constant_evaluated()) {
            MemoryLayout layout = std::bit_cast<MemoryLayout>(value);
            return {layout.signAndExponent, layout.significand};
        }
        ExtendedBits fields;
        const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&value);
        std::memcpy(&fields.significand, bytes, sizeof fields.significand);
        std::memcpy(&fields.signAndExponent, bytes + sizeof fields.significand, sizeof fields.signAndExponent);
        return fields;
    }

    static constexpr X87ExtendedReal fromInteger(std::int64_t integer)
    {
        return X87ExtendedReal(static_cast<long double>(integer));
    }

    static constexpr X87ExtendedReal fromDouble(double widened) { return X87ExtendedReal(widened); }

    friend constexpr X87ExtendedReal operator+(X87ExtendedReal a, X87ExtendedReal b)
    {
        return X87ExtendedReal(a.value + b.value);
    }
    friend constexpr X87ExtendedReal operator-(X87ExtendedReal a, X87ExtendedReal b)
    {
        return X87ExtendedReal(a.value - b.value);
    }
    friend constexpr X87ExtendedReal operator*(X87ExtendedReal a, X87ExtendedReal b)
    {
        return X87ExtendedReal(a.value * b.value);
    }
    friend constexpr X87ExtendedReal operator/(X87ExtendedReal a, X87ExtendedReal b)
    {
        return X87ExtendedReal(a.value / b.value);
    }
    friend constexpr X87ExtendedReal operator-(X87ExtendedReal a) { return X87ExtendedReal(-a.value); }

    friend constexpr bool operator<(X87ExtendedReal a, X87ExtendedReal b)
    {
        X87_SIGNALLING_COMPARISON
        return a.value < b.value;
    }
    friend constexpr bool operator<=(X87ExtendedReal a, X87ExtendedReal b)
    {
        X87_SIGNALLING_COMPARISON
        return a.value <= b.value;
    }
    friend constexpr bool operator>(X87ExtendedReal a, X87ExtendedReal b)
    {
        X87_SIGNALLING_COMPARISON
        return a.value > b.value;
    }
    friend constexpr bool operator>=(X87ExtendedReal a, X87ExtendedReal b)
    {
        X87_SIGNALLING_COMPARISON
        return a.value >= b.value;
    }
    friend constexpr bool operator==(X87ExtendedReal a, X87ExtendedReal b) { return a.value == b.value; }
    friend constexpr bool operator!=(X87ExtendedReal a, X87ExtendedReal b) { return a.value != b.value; }

    // The unit reports an overflow of the store at its next floating-point
    // instruction, so the wait follows at once: the stop comes here, inlined
    // into the caller's step, before the double can be used.
    [[gnu::always_inline]] double toDouble() const
    {
        double stored = static_cast<double>(value);
        asm volatile("fwait" : : "m"(stored));
        return stored;
    }

    // The value once the unit has raised any unmasked exception of the steps
    // that computed it: the unit raises one at its next floating-point
    // instruction, which may lie past the end of the computation, and an
    // emulation of it (QEMU's) at the next wait alone; the wait here stops
    // the program inside the computation on both. (wait is fwait's other
    // name.)
    [[gnu::always_inline]] friend X87ExtendedReal settled(X87ExtendedReal v)
    {
        asm volatile("wait" : : "m"(v.value));
        return v;
    }

    friend X87ExtendedReal truncExtended(X87ExtendedReal v) { return X87ExtendedReal(truncX87(v.value)); }
    friend X87ExtendedReal fracExtended(X87ExtendedReal v) { return X87ExtendedReal(fracX87(v.value)); }

    friend ExtendedIntegerPart<X87ExtendedReal> cutSmall(X87ExtendedReal v)
    {
        SmallIntegerPart part = cutSmallX87(v.value);
        return {X87ExtendedReal(part.value), part.integer};
    }

    friend constexpr bool signBit(X87ExtendedReal v) { return (v.bits().signAndExponent & extendedSignBit) != 0; }

private:
    constexpr explicit X87ExtendedReal(long double x) : value(x) {}

    // The value as it lies in memory: the significand, then the sign and the
    // exponent, then padding up to the long double's size (six bytes on
    // x86-64, two on i386) (a struct without the padding members for
    // reading, one with them zeroed for writing).
    struct MemoryLayout {
        std::uint64_t significand;
        std::uint16_t signAndExponent;
    };
    struct FilledMemoryLayout {
        std::uint64_t significand;
        std::uint16_t signAndExponent;
        std::uint16_t padding[(sizeof(long double) - 10) / 2];
    };
    static_assert(sizeof(long double) == sizeof(FilledMemoryLayout));

    long double value = 0.0L;
};

static_assert(ExtendedRealType<X87ExtendedReal>);

}  // namespace extended
