#pragma once
// Reading one numeric field from a stream open for reading: the separators in
// front of it (bytes 0 to 32, across lines) are skipped, the run of bytes
// above 32 (at most 255) becomes the token, and the token is converted. The
// byte that ends the field stays unread, and so does a byte 26. A malformed
// field stores invalidNumberError in pendingIoError; the result is then 0.

#include <cstdint>

#include "extended/extended_real.h"
#include "textio/text_stream.h"

std::int32_t readIntegerField(TextStream& stream);
extended::ExtendedReal readRealField(TextStream& stream);
