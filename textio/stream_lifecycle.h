#pragma once
// Binding a stream to a name, opening, writing out and closing it. Failures go
// to pendingIoError; while a number is pending, nothing but bindName acts.

#include "textio/short_text.h"
#include "textio/text_stream.h"

void bindName(TextStream& stream, ByteView name);
void openForReading(TextStream& stream);
void openForWriting(TextStream& stream);
void closeStream(TextStream& stream);
void flushStream(TextStream& stream);
