/*
 * Each function formats its number into a local text and hands a view of it to writeText, unless
 * an I/O error is pending.
 */
#include "textio/number_write.h"

#include "textio/integer_format.h"
#include "textio/line_io.h"
#include "textio/pending_io_error.h"
#include "textio/real_format.h"

void writeInteger(TextStream& stream, std::int32_t value, std::int32_t width)
{
    if (pendingIoError != 0) return;
    ShortText<255> text = formatInteger(value);
    writeText(stream, text.view(), width);
}

void writeReal(TextStream& stream, const extended::ExtendedReal& value, std::int32_t decimals, std::int32_t width)
{
    if (pendingIoError != 0) return;  // checked before any arithmetic on the value
    ShortText<255> text = formatReal(value, decimals, width);
    // formatReal pads to at most 255 bytes, so the full width is passed on as well.
    writeText(stream, text.view(), width);
}
