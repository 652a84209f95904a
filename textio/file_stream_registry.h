#pragma once
// The streams that are open for writing on a name the program gave, so that a
// stop can still hand their buffers over before the process ends.

#include "textio/text_stream.h"

void registerFileStream(TextStream& stream);
void forgetFileStream(TextStream& stream);

// Writes out the buffer of every registered stream still open for writing,
// except one whose earlier write-out failed. A failure here is dropped:
// pendingIoError is as before afterwards.
void writeOutOpenFileStreams();
