#pragma once
// On x86, where the x87 unit is the oracle of the extended arithmetic: a
// value of any implementation of the real as the long double of the same 80
// bits, and back (as the program's ExtendedReal unless a type is named).

#include <cstring>

#include "extended/extended_bits.h"
#include "extended/extended_real.h"

template <typename Real>
long double longDoubleOf(const Real& x)
{
    extended::ExtendedBits bits = x.bits();
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &bits.significand, sizeof bits.significand);
    std::memcpy(bytes + sizeof bits.significand, &bits.signAndExponent, sizeof bits.signAndExponent);
    long double value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

template <typename Real = extended::ExtendedReal>
Real extendedOf(long double value)
{
    extended::ExtendedBits bits;
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&value);
    std::memcpy(&bits.significand, bytes, sizeof bits.significand);
    std::memcpy(&bits.signAndExponent, bytes + sizeof bits.significand, sizeof bits.signAndExponent);
    return Real::fromBits(bits);
}
