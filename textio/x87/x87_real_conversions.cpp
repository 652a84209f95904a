// The conversions that compute, built for the x87 unit (x86 only). A program
// that uses the software arithmetic never links this file, so no x87
// instruction reaches it.

#include "extended/x87/x87_extended_real.h"
#include "textio/real_format_steps.h"
#include "textio/real_parse_steps.h"

template ShortText<255> formatReal<extended::X87ExtendedReal>(const extended::X87ExtendedReal& x, std::int32_t decimals,
                                                              std::int32_t width);
template RealParseOf<extended::X87ExtendedReal> parseReal<extended::X87ExtendedReal>(ByteView token);
