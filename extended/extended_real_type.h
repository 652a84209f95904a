#pragma once
// What an extended-precision real type offers (T is the type), and what the
// conversions above are written against:
//   T()                           +0
//   T::fromBits(ExtendedBits)     a value from its 80 bits
//   bits()                        its 80 bits
//   T::fromInteger(std::int64_t)  exact
//   T::fromDouble(double)         exact widening
//   + - * / (T, T)                one rounding each
//   -(T)                          the sign flipped, never raises
//   < <= > >= == != (T, T)
//   toDouble()                    rounded to nearest; an overflow raises at once
//   truncExtended(T)              cut toward zero, sign kept (trunc(-0.5) = -0)
//   fracExtended(T)               v - truncExtended(v), exact
//   cutSmall(T)                   for |v| < 2^63 only: trunc(v) as a value (+0
//                                 for -1 < v < 1) and as an integer
//   signBit(T)
//   settled(T)                    the value, once every unmasked exception of
//                                 the steps that computed it is raised
// The free functions are found through the type's namespace. All but the last
// six are constexpr and give the run-time bits in constant evaluation too, so
// that constants are worked out by the compiler with the program's roundings.

#include <concepts>
#include <cstdint>
#include <type_traits>

#include "extended/extended_bits.h"

namespace extended {

// Every constexpr operation once, in constant evaluation.
template <typename T>
constexpr bool constantlyEvaluable()
{
    T one = T::fromInteger(1);
    T x = T::fromBits(one.bits()) + T::fromDouble(0.5) - T() * one / -one;
    return (x < one) != (x <= one) && (x > one) == (x >= one) && (x == one) != (x != one);
}

template <typename T>
concept ExtendedRealType = requires(const T a, const T b, ExtendedBits bits, std::int64_t integer, double widened)
{
    {
        T()
        } -> std::same_as<T>;
    {
        T::fromBits(bits)
        } -> std::same_as<T>;
    {
        a.bits()
        } -> std::same_as<ExtendedBits>;
    {
        T::fromInteger(integer)
        } -> std::same_as<T>;
    {
        T::fromDouble(widened)
        } -> std::same_as<T>;
    {
        a + b
        } -> std::same_as<T>;
    {
        a - b
        } -> std::same_as<T>;
    {
        a* b
        } -> std::same_as<T>;
    {
        a / b
        } -> std::same_as<T>;
    {
        -a
        } -> std::same_as<T>;
    {
        a < b
        } -> std::same_as<bool>;
    {
        a <= b
        } -> std::same_as<bool>;
    {
        a > b
        } -> std::same_as<bool>;
    {
        a >= b
        } -> std::same_as<bool>;
    {
        a == b
        } -> std::same_as<bool>;
    {
        a != b
        } -> std::same_as<bool>;
    {
        a.toDouble()
        } -> std::same_as<double>;
    {
        truncExtended(a)
        } -> std::same_as<T>;
    {
        fracExtended(a)
        } -> std::same_as<T>;
    {
        cutSmall(a)
        } -> std::same_as<ExtendedIntegerPart<T>>;
    {
        signBit(a)
        } -> std::same_as<bool>;
    {
        settled(a)
        } -> std::same_as<T>;
}
&&requires { typename std::bool_constant<constantlyEvaluable<T>()>; };

}  // namespace extended
