#pragma once
// The extended-precision real of every layer above: the 80-bit format of the
// x87 unit (a sign bit, a 15-bit biased exponent, a 64-bit significand with an
// explicit integer bit). Every operation rounds its result to a 64-bit
// significand, to nearest with ties to even; results too small for the
// format become denormals or zero (underflow, denormal and inexact never
// raise). Overflow, division by zero and an invalid operation raise a
// processor exception (floatOverflow, floatDivideByZero,
// floatInvalidOperation) before the result can be used.
//
// On x86 the x87 unit computes it (X87ExtendedReal, inline, at no cost).
// Everywhere else, and on x86 when STUDENT_RECORDS_SOFTWARE_EXTENDED is
// defined, exact integer arithmetic does (SoftwareExtendedReal), with the
// same bits and the same exceptions. Both types are always built where they
// can run (the software one everywhere, the x87 one on x86), and the
// conversions above are built for each; ExtendedReal names the one the
// program uses, and nothing above this header needs to know which.
//
// What both types offer (T is the type):
//   constexpr T()                                 +0
//   static constexpr T fromBits(ExtendedBits)     a value from its 80 bits
//   constexpr ExtendedBits bits() const           its 80 bits
//   static constexpr T fromInteger(std::int64_t)  exact
//   static constexpr T fromDouble(double)         exact widening
//   constexpr T operator+ - * / (T, T)            one rounding each
//   constexpr T operator-(T)                      the sign flipped, never raises
//   constexpr bool operator< <= > >= == != (T, T)
//   double toDouble() const                       rounded to nearest; an
//                                                 overflow raises at once
//   T truncExtended(T)                            cut toward zero, sign kept
//                                                 (trunc(-0.5) = -0)
//   T fracExtended(T)                             v - truncExtended(v), exact
//   ExtendedIntegerPart<T> cutSmall(T)            for |v| < 2^63 only: trunc(v)
//                                                 as a value (+0 for -1 < v < 1)
//                                                 and as an integer
//   bool signBit(T)
// The constexpr operations give the run-time bits in constant evaluation too,
// so constants are worked out by the compiler with the program's roundings.

#include "extended/extended_bits.h"

#if defined(STUDENT_RECORDS_SOFTWARE_EXTENDED) || !(defined(__x86_64__) || defined(__i386__))
#include "extended/software/software_extended_real.h"
using ExtendedReal = SoftwareExtendedReal;
#else
#include "extended/x87/x87_extended_real.h"
using ExtendedReal = X87ExtendedReal;
#endif
