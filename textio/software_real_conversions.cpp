// The conversions that compute, built for the software arithmetic, which
// every build has.

#include "extended/software/software_extended_real.h"
#include "textio/real_format_steps.h"
#include "textio/real_parse_steps.h"

template ShortText<255> formatReal<extended::SoftwareExtendedReal>(const extended::SoftwareExtendedReal& x,
                                                                   std::int32_t decimals, std::int32_t width);
template RealParseOf<extended::SoftwareExtendedReal> parseReal<extended::SoftwareExtendedReal>(ByteView token);
