#pragma once
// The extended-precision real computed in software, bit for bit as the x87
// unit computes it under the program's control word (64-bit precision,
// rounding to nearest; overflow, zero divide and invalid operation unmasked).
//
// In constant evaluation an operation gives its masked result (an infinity or
// the default NaN). At run time an add, subtract, multiply, divide or cut
// whose operands cannot raise an unmasked exception is computed in line; every
// other operation runs out of line: when its result raises an unmasked
// exception, it hands the exception at once to the hook that the program
// installed (extended/unmasked_exception.h), which the program's run time
// delivers as a processor exception for the level of the routine that used
// the operator, as the x87 unit traps at the wait that follows the
// instruction.
//
// The operations' parts lie in the namespace extended::software, apart from
// the x87 type's.

#include <bit>
#include <cstdint>
#include <type_traits>

#include "extended/extended_bits.h"
#include "extended/extended_real_type.h"
#include "extended/software/extended_add.h"
#include "extended/software/extended_compare.h"
#include "extended/software/extended_conversions.h"
#include "extended/software/extended_divide.h"
#include "extended/software/extended_integer_part.h"
#include "extended/software/extended_multiply.h"

namespace extended::software {

// The run-time operations, each calling the hook when its flags hold an
// unmasked exception.
namespace runTime {
[[gnu::noinline]] ExtendedBits add(ExtendedBits a, ExtendedBits b);
[[gnu::noinline]] ExtendedBits subtract(ExtendedBits a, ExtendedBits b);
[[gnu::noinline]] ExtendedBits multiply(ExtendedBits a, ExtendedBits b);
[[gnu::noinline]] ExtendedBits divide(ExtendedBits a, ExtendedBits b);
[[gnu::noinline]] ExtendedOrder compare(ExtendedBits a, ExtendedBits b, ComparisonKind kind);
[[gnu::noinline]] ExtendedBits fromDouble(double value);
[[gnu::noinline]] double toDouble(ExtendedBits a);
[[gnu::noinline]] ExtendedBits trunc(ExtendedBits a);
[[gnu::noinline]] ExtendedBits frac(ExtendedBits a);
[[gnu::noinline]] ExtendedCut cutSmall(ExtendedBits a);
}  // namespace runTime

class SoftwareExtendedReal {
public:
    constexpr SoftwareExtendedReal() = default;

    static constexpr SoftwareExtendedReal fromBits(ExtendedBits bits) { return SoftwareExtendedReal(bits); }
    constexpr ExtendedBits bits() const { return bits_; }

    static constexpr SoftwareExtendedReal fromInteger(std::int64_t integer)
    {
        return SoftwareExtendedReal(extendedFromInteger(integer));
    }

    [[gnu::always_inline]] static constexpr SoftwareExtendedReal fromDouble(double value)
    {
        if (std::is_constant_evaluated()) {
            ExtendedFlags flags = 0;
            return SoftwareExtendedReal(extendedFromDouble(value, flags));
        }
        return SoftwareExtendedReal(runTime::fromDouble(value));
    }

    [[gnu::always_inline]] constexpr double toDouble() const
    {
        if (std::is_constant_evaluated()) {
            ExtendedFlags flags = 0;
            return doubleFromExtended(bits_, flags);
        }
        // A value whose double is normal and finite raises nothing: no call.
        if (convertsToNormalDouble(bits_)) {
            ExtendedFlags flags = 0;
            return std::bit_cast<double>(normalDoubleBits(bits_, flags));
        }
        return runTime::toDouble(bits_);
    }

    // The software arithmetic raises an unmasked exception in the step
    // itself: nothing is left pending.
    friend constexpr SoftwareExtendedReal settled(SoftwareExtendedReal v) { return v; }

    [[gnu::always_inline]] friend constexpr SoftwareExtendedReal operator+(SoftwareExtendedReal a,
                                                                           SoftwareExtendedReal b)
    {
        if (std::is_constant_evaluated()) {
            ExtendedFlags flags = 0;
            return SoftwareExtendedReal(addExtended(a.bits_, b.bits_, flags));
        }
        if (sumCannotStop(a.bits_, b.bits_)) [[likely]] {
            ExtendedFlags flags = 0;
            return SoftwareExtendedReal(addNormal(a.bits_, b.bits_, flags));
        }
        return SoftwareExtendedReal(runTime::add(a.bits_, b.bits_));
    }

    [[gnu::always_inline]] friend constexpr SoftwareExtendedReal operator-(SoftwareExtendedReal a,
                                                                           SoftwareExtendedReal b)
    {
        if (std::is_constant_evaluated()) {
            ExtendedFlags flags = 0;
            return SoftwareExtendedReal(subtractExtended(a.bits_, b.bits_, flags));
        }
        if (sumCannotStop(a.bits_, b.bits_)) [[likely]] {
            ExtendedFlags flags = 0;
            return SoftwareExtendedReal(addNormal(a.bits_, b.bits_.negated(), flags));
        }
        return SoftwareExtendedReal(runTime::subtract(a.bits_, b.bits_));
    }

    [[gnu::always_inline]] friend constexpr SoftwareExtendedReal operator*(SoftwareExtendedReal a,
                                                                           SoftwareExtendedReal b)
    {
        if (std::is_constant_evaluated()) {
            ExtendedFlags flags = 0;
            return SoftwareExtendedReal(multiplyExtended(a.bits_, b.bits_, flags));
        }
        if (productCannotStop(a.bits_, b.bits_)) [[likely]] {
            ExtendedFlags flags = 0;
            return SoftwareExtendedReal(multiplyFinite(normalOperand(a.bits_), normalOperand(b.bits_), flags));
        }
        return SoftwareExtendedReal(runTime::multiply(a.bits_, b.bits_));
    }

    [[gnu::always_inline]] friend constexpr SoftwareExtendedReal operator/(SoftwareExtendedReal a,
                                                                           SoftwareExtendedReal b)
    {
        if (std::is_constant_evaluated()) {
            ExtendedFlags flags = 0;
            return SoftwareExtendedReal(divideExtended(a.bits_, b.bits_, flags));
        }
        if (quotientCannotStop(a.bits_, b.bits_)) [[likely]] {
            ExtendedFlags flags = 0;
            return SoftwareExtendedReal(divideFinite(normalOperand(a.bits_), normalOperand(b.bits_), flags));
        }
        return SoftwareExtendedReal(runTime::divide(a.bits_, b.bits_));
    }

    friend constexpr SoftwareExtendedReal operator-(SoftwareExtendedReal a)
    {
        return SoftwareExtendedReal(a.bits_.negated());
    }

    [[gnu::always_inline]] friend constexpr bool operator<(SoftwareExtendedReal a, SoftwareExtendedReal b)
    {
        if (plainAtRunTime(a, b)) return plainLess(a.bits_, b.bits_);
        return order(a, b, ComparisonKind::ordered) == ExtendedOrder::less;
    }

    [[gnu::always_inline]] friend constexpr bool operator<=(SoftwareExtendedReal a, SoftwareExtendedReal b)
    {
        if (plainAtRunTime(a, b)) return !plainLess(b.bits_, a.bits_);
        ExtendedOrder o = order(a, b, ComparisonKind::ordered);
        return o == ExtendedOrder::less || o == ExtendedOrder::equal;
    }

    [[gnu::always_inline]] friend constexpr bool operator>(SoftwareExtendedReal a, SoftwareExtendedReal b)
    {
        if (plainAtRunTime(a, b)) return plainLess(b.bits_, a.bits_);
        return order(a, b, ComparisonKind::ordered) == ExtendedOrder::greater;
    }

    [[gnu::always_inline]] friend constexpr bool operator>=(SoftwareExtendedReal a, SoftwareExtendedReal b)
    {
        if (plainAtRunTime(a, b)) return !plainLess(a.bits_, b.bits_);
        ExtendedOrder o = order(a, b, ComparisonKind::ordered);
        return o == ExtendedOrder::greater || o == ExtendedOrder::equal;
    }

    [[gnu::always_inline]] friend constexpr bool operator==(SoftwareExtendedReal a, SoftwareExtendedReal b)
    {
        if (plainAtRunTime(a, b)) return plainEqual(a.bits_, b.bits_);
        return order(a, b, ComparisonKind::equality) == ExtendedOrder::equal;
    }

    [[gnu::always_inline]] friend constexpr bool operator!=(SoftwareExtendedReal a, SoftwareExtendedReal b)
    {
        if (plainAtRunTime(a, b)) return !plainEqual(a.bits_, b.bits_);
        return order(a, b, ComparisonKind::equality) != ExtendedOrder::equal;
    }

private:
    constexpr explicit SoftwareExtendedReal(ExtendedBits bits) : bits_(bits) {}

    [[gnu::always_inline]] static constexpr ExtendedOrder order(SoftwareExtendedReal a, SoftwareExtendedReal b,
                                                                ComparisonKind kind)
    {
        if (std::is_constant_evaluated()) {
            ExtendedFlags flags = 0;
            return compareExtended(a.bits_, b.bits_, kind, flags);
        }
        return runTime::compare(a.bits_, b.bits_, kind);
    }

    // Zeros and normal values, the common case, raise nothing: compared in
    // line.
    [[gnu::always_inline]] static constexpr bool plainAtRunTime(SoftwareExtendedReal a, SoftwareExtendedReal b)
    {
        return !std::is_constant_evaluated() && bothPlain(a.bits_, b.bits_);
    }

    ExtendedBits bits_ = {0, 0};
};

[[gnu::always_inline]] constexpr SoftwareExtendedReal truncExtended(SoftwareExtendedReal v)
{
    if (std::is_constant_evaluated()) {
        ExtendedFlags flags = 0;
        return SoftwareExtendedReal::fromBits(truncExtendedBits(v.bits(), flags));
    }
    return SoftwareExtendedReal::fromBits(runTime::trunc(v.bits()));
}

[[gnu::always_inline]] constexpr SoftwareExtendedReal fracExtended(SoftwareExtendedReal v)
{
    if (std::is_constant_evaluated()) {
        ExtendedFlags flags = 0;
        return SoftwareExtendedReal::fromBits(fracExtendedBits(v.bits(), flags));
    }
    return SoftwareExtendedReal::fromBits(runTime::frac(v.bits()));
}

[[gnu::always_inline]] constexpr ExtendedIntegerPart<SoftwareExtendedReal> cutSmall(SoftwareExtendedReal v)
{
    ExtendedCut cut{};
    if (std::is_constant_evaluated()) {
        ExtendedFlags flags = 0;
        cut = cutSmallBits(v.bits(), flags);
    } else if (cutCannotStop(v.bits())) [[likely]] {
        ExtendedFlags flags = 0;
        cut = plainCut(v.bits(), flags);
    } else {
        cut = runTime::cutSmall(v.bits());
    }
    return {SoftwareExtendedReal::fromBits(cut.value), cut.integer};
}

constexpr bool signBit(SoftwareExtendedReal v) { return v.bits().sign(); }

static_assert(ExtendedRealType<SoftwareExtendedReal>);

}  // namespace extended::software

// The operators and the functions of the contract (truncExtended,
// fracExtended, cutSmall, signBit) are found through the type's namespace.
namespace extended {
using software::SoftwareExtendedReal;
}  // namespace extended
