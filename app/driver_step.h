#pragma once
// A step of the program driver: a stream operation and the check after it,
// inlined into the driver, so that the step runs in the driver's own frame and
// a stop in it reports the driver's single caller level.

#include "runtime/check_io.h"
#include "textio/line_io.h"

#define DRIVER_STEP [[gnu::always_inline]] inline

DRIVER_STEP void endLine(TextStream& stream)
{
    writeLineEnd(stream);
    checkIo();
}

DRIVER_STEP void sayText(TextStream& stream, ByteView text)
{
    writeText(stream, text, 0);
    checkIo();
}

template <int Length>
DRIVER_STEP void say(TextStream& stream, const char (&text)[Length])
{
    writeCharArray(stream, text, 0);
    checkIo();
}
