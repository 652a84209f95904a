#pragma once
// The arguments of the extended fault programs, each raising one unmasked
// extended-precision exception, with the run-time error number it stops with.

#include <ostream>

struct ExtendedFaultCase {
    const char* argument;
    unsigned number;
};

inline std::ostream& operator<<(std::ostream& out, const ExtendedFaultCase& c) { return out << c.argument; }

inline constexpr ExtendedFaultCase extendedFaultCases[] = {
    {"overflow", 205}, {"zero-divide", 200}, {"invalid", 207}, {"double-overflow", 205}, {"nan-compare", 207}};
