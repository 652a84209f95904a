#pragma once
// The real formatter's algorithm step by step, with nothing left out and no
// shortcut: every rounding on the x87 unit, every cut through the control
// word, the constants computed at run time. The reference for the formatter's
// faster paths.

#include <cstdint>
#include <string>

std::string literalFormatReal(long double x, std::int32_t decimals, std::int32_t width);
