#pragma once
// The implementations of the 80-bit real that this build has, for tests that
// run on each of them in the same test program: the software one everywhere,
// the x87 one on x86 as well. ExtendedReal, the program's own, is one of them.

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "extended/extended_real.h"
#include "extended/software/software_extended_real.h"
#if defined(STUDENT_RECORDS_X87_EXTENDED)
#include "extended/x87/x87_extended_real.h"
#endif

// True for the implementation that the x87 unit computes; tests that watch
// the unit's own flags and control word ask it.
template <typename Real>
constexpr bool computedByX87 = false;

#if defined(STUDENT_RECORDS_X87_EXTENDED)
template <>
inline constexpr bool computedByX87<extended::X87ExtendedReal> = true;

using ExtendedImplementations = testing::Types<extended::SoftwareExtendedReal, extended::X87ExtendedReal>;
#else
using ExtendedImplementations = testing::Types<extended::SoftwareExtendedReal>;
#endif

// Whether the program itself computes on the x87 unit.
constexpr bool programUsesX87 = computedByX87<extended::ExtendedReal>;

// Typed tests are named after the implementation: Suite/Software, Suite/X87.
struct ExtendedImplementationName {
    template <typename Real>
    static std::string GetName(int)
    {
        return computedByX87<Real> ? "X87" : "Software";
    }
};
