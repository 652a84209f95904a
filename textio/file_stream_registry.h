#pragma once
// The streams that are open for writing on a name the program gave, so that a
// stop can still hand their buffers over before the process ends.

#include "textio/text_stream.h"

void registerFileStream(TextStream& stream);

// Before the stream's handle is released: a stream closed after a failed
// write-out still keeps the console's bytes from its handle.
void forgetFileStream(TextStream& stream);

// Writes out the buffer of every registered stream still open for writing,
// except on a handle where a write-out failed: a stream that shares the
// handle of a failed one (an empty output name shares the console's) counts
// as failed too, the console stream included, and so does the console on the
// handle of a stream closed after a failed write-out. A failure here is
// dropped: pendingIoError is as before afterwards.
void writeOutOpenFileStreams(TextStream& console);
