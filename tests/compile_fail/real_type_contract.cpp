// A real type for the conversions, compiled by the tests rather than built:
// whole, the conversions take it; with LEAVE_OUT_TRUNC it misses
// truncExtended, and with RUN_TIME_FROM_INTEGER its fromInteger cannot run in
// constant evaluation. Either must be refused at the call, with a message
// that names the contract (ExtendedRealType) and what the type misses.

#include <cstdint>

#include "extended/extended_bits.h"
#include "textio/real_format.h"
#include "textio/real_parse.h"

#if defined(RUN_TIME_FROM_INTEGER)
#define FROM_INTEGER static
#else
#define FROM_INTEGER static constexpr
#endif

// Every operation on a long double; only the contract's shape matters here.
struct LongDoubleReal {
    long double v = 0;

    static constexpr LongDoubleReal fromBits(extended::ExtendedBits) { return {}; }
    constexpr extended::ExtendedBits bits() const { return {}; }
    FROM_INTEGER LongDoubleReal fromInteger(std::int64_t i) { return {static_cast<long double>(i)}; }
    static constexpr LongDoubleReal fromDouble(double d) { return {d}; }
    friend constexpr LongDoubleReal operator+(LongDoubleReal a, LongDoubleReal b) { return {a.v + b.v}; }
    friend constexpr LongDoubleReal operator-(LongDoubleReal a, LongDoubleReal b) { return {a.v - b.v}; }
    friend constexpr LongDoubleReal operator*(LongDoubleReal a, LongDoubleReal b) { return {a.v * b.v}; }
    friend constexpr LongDoubleReal operator/(LongDoubleReal a, LongDoubleReal b) { return {a.v / b.v}; }
    friend constexpr LongDoubleReal operator-(LongDoubleReal a) { return {-a.v}; }
    friend constexpr bool operator<(LongDoubleReal a, LongDoubleReal b) { return a.v < b.v; }
    friend constexpr bool operator<=(LongDoubleReal a, LongDoubleReal b) { return a.v <= b.v; }
    friend constexpr bool operator>(LongDoubleReal a, LongDoubleReal b) { return a.v > b.v; }
    friend constexpr bool operator>=(LongDoubleReal a, LongDoubleReal b) { return a.v >= b.v; }
    friend constexpr bool operator==(LongDoubleReal a, LongDoubleReal b) { return a.v == b.v; }
    friend constexpr bool operator!=(LongDoubleReal a, LongDoubleReal b) { return a.v != b.v; }
    double toDouble() const { return static_cast<double>(v); }
#if !defined(LEAVE_OUT_TRUNC)
    friend LongDoubleReal truncExtended(LongDoubleReal a) { return a; }
#endif
    friend LongDoubleReal fracExtended(LongDoubleReal a) { return a; }
    friend extended::ExtendedIntegerPart<LongDoubleReal> cutSmall(LongDoubleReal a) { return {a, 0}; }
    friend constexpr bool signBit(LongDoubleReal a) { return a.v < 0; }
    friend LongDoubleReal settled(LongDoubleReal a) { return a; }
};

void convert(const LongDoubleReal& x, ByteView token)
{
    formatReal(x, 2, 10);
    parseReal<LongDoubleReal>(token);
}
