#pragma once
// The extended-precision real of every layer above: the 80-bit format of the
// x87 unit (a sign bit, a 15-bit biased exponent, a 64-bit significand with an
// explicit integer bit). Every operation rounds its result to a 64-bit
// significand, to nearest with ties to even; results too small for the
// format become denormals or zero (underflow, denormal and inexact never
// raise). Overflow, division by zero and an invalid operation raise a
// processor exception (floatOverflow, floatDivideByZero,
// floatInvalidOperation) before the result can be used: the x87 unit's own,
// or the software arithmetic's through the hook that the program's run time
// installs (extended/unmasked_exception.h).
//
// Where the build has the x87 implementation (STUDENT_RECORDS_X87_EXTENDED,
// which the processor's folder asks for: x86-64), the x87 unit computes it
// (X87ExtendedReal, inline, at no cost). Everywhere else, and there too when
// STUDENT_RECORDS_SOFTWARE_EXTENDED is defined, exact integer arithmetic
// does (SoftwareExtendedReal), with the same bits and the same exceptions.
// Both types are always built where they can run (the software one
// everywhere, the x87 one where the build has it), both are an
// ExtendedRealType (extended/extended_real_type.h), and the conversions above
// are built for each; ExtendedReal names the one the program uses, and nothing
// above this header needs to know which.
//
// The library's names lie in the namespace extended; the types and the bits
// keep their names outside it too.

#include "extended/extended_bits.h"
#include "extended/extended_real_type.h"

#if defined(STUDENT_RECORDS_SOFTWARE_EXTENDED) || !defined(STUDENT_RECORDS_X87_EXTENDED)
#include "extended/software/software_extended_real.h"
namespace extended {
using ExtendedReal = SoftwareExtendedReal;
}  // namespace extended
#else
#include "extended/x87/x87_extended_real.h"
namespace extended {
using ExtendedReal = X87ExtendedReal;
}  // namespace extended
#endif
