#pragma once
// The library's one rounding to nearest: the lowest bits of an unsigned
// integer rounded away, ties to even. The software arithmetic rounds every
// result with it (to 64 bits, to a double's 53, to fewer for a denormal), and
// the formatter its fixed-point counts.

template <typename Unsigned>
struct NearestRounding {
    Unsigned kept;  // the bits above the dropped ones, rounded: may carry one bit further
    bool inexact;   // some dropped bit was set
};

// dropped is 1 to one less than the width of Unsigned. Half a unit of the
// last kept bit, less one, plus that bit itself, is added to the dropped
// bits: it carries into the kept bits exactly when they were more than half
// a unit, or exactly half with the last kept bit odd. Nothing overflows.
template <typename Unsigned>
[[gnu::always_inline]] constexpr NearestRounding<Unsigned> roundedToNearestEven(Unsigned w, int dropped)
{
    Unsigned unit = static_cast<Unsigned>(1) << dropped;
    Unsigned kept = w >> dropped;
    Unsigned rest = w & (unit - 1);
    Unsigned carry = (rest + ((unit >> 1) - 1) + (kept & 1)) >> dropped;
    return {kept + carry, rest != 0};
}
