/*
 * Formats a double with the software arithmetic, through a wrapper callable from outside namespace
 * softwareCopy.
 */
#include "bench/software_copy/prelude.h"

namespace softwareCopy {
#include "textio/real_format.cpp"
}  // namespace softwareCopy

ShortText<255> softwareFormatReal(double x, std::int32_t decimals, std::int32_t width)
{
    return softwareCopy::formatReal(ExtendedReal::fromDouble(x), decimals, width);
}
