#pragma once
// The library's one rounding to nearest: the lowest bits of an unsigned
// integer rounded away, ties to even. The software arithmetic rounds every
// result with it (to 64 bits, to a double's 53, to fewer for a denormal), and
// the formatter its fixed-point counts.

namespace extended {

template <typename Unsigned>
struct NearestRounding {
    Unsigned kept;  // the bits above the dropped ones, rounded
    bool inexact;   // some dropped bit was set
};

// The decision itself, on the kept bits and the dropped ones apart: one more
// when the dropped bits are more than half a unit of the last kept bit, or
// exactly half with that bit odd. The kept bits wrap to 0 when the one more
// carries out of their type.
template <typename Kept, typename Rest>
[[gnu::always_inline]] constexpr NearestRounding<Kept> roundedToNearestEven(Kept kept, Rest dropped, Rest half)
{
    Rest above = half - static_cast<Rest>(kept & 1);
    return {static_cast<Kept>(kept + static_cast<Kept>(dropped > above)), dropped != 0};
}

// The lowest `dropped` bits of w (1 to one less than its width) rounded
// away: the kept bits may carry one bit further.
template <typename Unsigned>
[[gnu::always_inline]] constexpr NearestRounding<Unsigned> roundedToNearestEven(Unsigned w, int dropped)
{
    Unsigned unit = static_cast<Unsigned>(1) << dropped;
    return roundedToNearestEven(w >> dropped, w & (unit - 1), unit >> 1);
}

}  // namespace extended
