#pragma once
// The real format's rules step by step, with nothing left out and no
// shortcut: every rounding a separate operation of the real type, the
// constants computed at run time, the text laid out by the rules themselves.
// The reference for the formatter's faster paths and its layout, built for
// every implementation of the real (support/extended_implementations.h).

#include <cstdint>
#include <string>

template <typename Real>
std::string literalFormatReal(const Real& x, std::int32_t decimals, std::int32_t width);
