#pragma once
// A 128-bit unsigned integer made of two 64-bit halves, for compilers that
// have no 128-bit integer of their own (those of the 32-bit processors). It
// behaves as unsigned __int128 does: arithmetic modulo 2^128, shifts by 0 to
// 127, integers of any type converted in and cut on the way out.

#include <bit>
#include <compare>
#include <concepts>
#include <cstdint>

namespace extended {

class PairedWideInteger {
public:
    constexpr PairedWideInteger() = default;
    // A negative value is taken modulo 2^128, as by a conversion to unsigned.
    template <std::integral Integer>
    constexpr PairedWideInteger(Integer value)  // NOLINT: converts as a built-in integer does
        : high_(isNegative(value) ? ~std::uint64_t{0} : 0), low_(static_cast<std::uint64_t>(value))
    {
    }
    constexpr PairedWideInteger(std::uint64_t high, std::uint64_t low) : high_(high), low_(low) {}

    constexpr std::uint64_t high() const { return high_; }
    constexpr std::uint64_t low() const { return low_; }

    // The low bits, as a conversion to a narrower unsigned integer keeps them.
    template <std::integral Integer>
    constexpr explicit operator Integer() const
    {
        if constexpr (std::same_as<Integer, bool>)
            return (high_ | low_) != 0;
        else
            return static_cast<Integer>(low_);
    }

    // Near the value: rounded twice, where the compiler's own rounds once.
    template <std::floating_point Real>
    constexpr explicit operator Real() const
    {
        return static_cast<Real>(high_) * static_cast<Real>(0x1p64) + static_cast<Real>(low_);
    }

    friend constexpr bool operator==(PairedWideInteger a, PairedWideInteger b) = default;
    friend constexpr std::strong_ordering operator<=>(PairedWideInteger a, PairedWideInteger b)
    {
        if (a.high_ != b.high_) return a.high_ <=> b.high_;
        return a.low_ <=> b.low_;
    }

    friend constexpr PairedWideInteger operator+(PairedWideInteger a, PairedWideInteger b)
    {
        std::uint64_t low = a.low_ + b.low_;
        return {a.high_ + b.high_ + (low < a.low_ ? 1 : 0), low};
    }
    friend constexpr PairedWideInteger operator-(PairedWideInteger a, PairedWideInteger b)
    {
        return {a.high_ - b.high_ - (a.low_ < b.low_ ? 1 : 0), a.low_ - b.low_};
    }
    friend constexpr PairedWideInteger operator*(PairedWideInteger a, PairedWideInteger b)
    {
        PairedWideInteger product = fullProduct(a.low_, b.low_);
        return {product.high_ + a.high_ * b.low_ + a.low_ * b.high_, product.low_};
    }
    // Long division, one bit at a time; b must not be 0.
    friend constexpr PairedWideInteger operator/(PairedWideInteger a, PairedWideInteger b)
    {
        PairedWideInteger quotient, remainder;
        divide(a, b, quotient, remainder);
        return quotient;
    }
    friend constexpr PairedWideInteger operator%(PairedWideInteger a, PairedWideInteger b)
    {
        PairedWideInteger quotient, remainder;
        divide(a, b, quotient, remainder);
        return remainder;
    }

    friend constexpr PairedWideInteger operator&(PairedWideInteger a, PairedWideInteger b)
    {
        return {a.high_ & b.high_, a.low_ & b.low_};
    }
    friend constexpr PairedWideInteger operator|(PairedWideInteger a, PairedWideInteger b)
    {
        return {a.high_ | b.high_, a.low_ | b.low_};
    }
    friend constexpr PairedWideInteger operator^(PairedWideInteger a, PairedWideInteger b)
    {
        return {a.high_ ^ b.high_, a.low_ ^ b.low_};
    }
    constexpr PairedWideInteger operator~() const { return {~high_, ~low_}; }

    // count is 0 to 127.
    friend constexpr PairedWideInteger operator<<(PairedWideInteger a, int count)
    {
        if (count == 0) return a;
        if (count >= 64) return {a.low_ << (count - 64), 0};
        return {(a.high_ << count) | (a.low_ >> (64 - count)), a.low_ << count};
    }
    friend constexpr PairedWideInteger operator>>(PairedWideInteger a, int count)
    {
        if (count == 0) return a;
        if (count >= 64) return {0, a.high_ >> (count - 64)};
        return {a.high_ >> count, (a.low_ >> count) | (a.high_ << (64 - count))};
    }

    constexpr PairedWideInteger& operator+=(PairedWideInteger b) { return *this = *this + b; }
    constexpr PairedWideInteger& operator-=(PairedWideInteger b) { return *this = *this - b; }
    constexpr PairedWideInteger& operator*=(PairedWideInteger b) { return *this = *this * b; }
    constexpr PairedWideInteger& operator&=(PairedWideInteger b) { return *this = *this & b; }
    constexpr PairedWideInteger& operator|=(PairedWideInteger b) { return *this = *this | b; }
    constexpr PairedWideInteger& operator^=(PairedWideInteger b) { return *this = *this ^ b; }
    constexpr PairedWideInteger& operator<<=(int count) { return *this = *this << count; }
    constexpr PairedWideInteger& operator>>=(int count) { return *this = *this >> count; }

    // The full product of two 64-bit integers, from four products of 32-bit
    // halves.
    static constexpr PairedWideInteger fullProduct(std::uint64_t a, std::uint64_t b)
    {
        constexpr std::uint64_t halfMask = 0xFFFFFFFF;
        std::uint64_t lowLow = (a & halfMask) * (b & halfMask);
        std::uint64_t highLow = (a >> 32) * (b & halfMask);
        std::uint64_t lowHigh = (a & halfMask) * (b >> 32);
        std::uint64_t highHigh = (a >> 32) * (b >> 32);
        std::uint64_t middle = (lowLow >> 32) + (highLow & halfMask) + (lowHigh & halfMask);
        return {highHigh + (highLow >> 32) + (lowHigh >> 32) + (middle >> 32), (middle << 32) | (lowLow & halfMask)};
    }

private:
    template <std::integral Integer>
    static constexpr bool isNegative(Integer value)
    {
        if constexpr (std::signed_integral<Integer>)
            return value < 0;
        else
            return false;
    }

    static constexpr void divide(PairedWideInteger a, PairedWideInteger b, PairedWideInteger& quotient,
                                 PairedWideInteger& remainder)
    {
        quotient = 0;
        remainder = 0;
        int bits = a.high_ != 0 ? 128 - std::countl_zero(a.high_) : 64 - std::countl_zero(a.low_);
        for (int bit = bits - 1; bit >= 0; bit--) {
            // The remainder holds fewer bits than the bits of a taken so
            // far, so that the shift never carries out of it.
            remainder = (remainder << 1) | ((a >> bit) & 1);
            quotient <<= 1;
            if (remainder >= b) {
                remainder -= b;
                quotient |= 1;
            }
        }
    }

    std::uint64_t high_ = 0;
    std::uint64_t low_ = 0;
};

}  // namespace extended
