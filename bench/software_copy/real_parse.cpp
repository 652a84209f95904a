/*
 * Parses a token with the software arithmetic and returns raw bits, so callers need no
 * softwareCopy type.
 */
#include "bench/software_copy/prelude.h"

namespace softwareCopy {
#include "textio/real_parse.cpp"
}  // namespace softwareCopy

SoftwareParse softwareParseReal(ByteView token)
{
    softwareCopy::RealParse parsed = softwareCopy::parseReal(token);
    return {parsed.value.bits(), parsed.errorPosition};
}
