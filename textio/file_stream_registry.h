#pragma once
// The streams that are open for writing on a name the program gave, so that a
// stop can still hand their buffers over before the process ends.

#include "textio/text_stream.h"

void registerFileStream(TextStream& stream);

// Before the stream's handle is released: a stream closed after a failed
// write-out still keeps the console's bytes from its handle.
void forgetFileStream(TextStream& stream);

// Writes out the buffer of every registered stream still open for writing.
// A stream on a handle that took a failed write-out (its own, another
// registered stream's or the console stream's: an empty output name shares
// the console's handle) hands nothing over, and from then on neither does the
// console stream on such a handle, nor on the handle of a stream closed after
// a failed write-out. A failure here is dropped: pendingIoError
// is as before afterwards.
void writeOutOpenFileStreams(TextStream& console);
