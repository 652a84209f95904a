#pragma once
// The real format's rules step by step, with nothing left out and no
// shortcut: every rounding a separate ExtendedReal operation, the constants
// computed at run time, the text laid out by the rules themselves. The
// reference for the formatter's faster paths and its layout.

#include <cstdint>
#include <string>

#include "extended/extended_real.h"

std::string literalFormatReal(const ExtendedReal& x, std::int32_t decimals, std::int32_t width);
