#pragma once
// Text operations on an open stream: the end-of-data test, reading and
// skipping lines, writing texts, characters and line ends.

#include <cstdint>

#include "textio/short_text.h"
#include "textio/text_stream.h"

// A whole line as the program reads it: a file name, a student's name.
constexpr int lineTextCapacity = 255;
using LineText = ShortText<lineTextCapacity>;

bool atEndOfData(TextStream& stream);
void readLineText(TextStream& stream, std::uint8_t* destinationBytes, std::uint8_t& destinationLength, int capacity);
template <int Capacity>
inline void readLineText(TextStream& stream, ShortText<Capacity>& destination, int capacity)
{
    readLineText(stream, destination.bytes, destination.length, capacity > Capacity ? Capacity : capacity);
}
void skipToNextLine(TextStream& stream);
void writeText(TextStream& stream, ByteView text, std::int32_t width);
void writeCharArray(TextStream& stream, const char* array, int declaredLength, std::int32_t width);
template <int Length>
inline void writeCharArray(TextStream& stream, const char (&array)[Length], std::int32_t width)
{
    writeCharArray(stream, array, Length, width);
}
void writeChar(TextStream& stream, std::uint8_t byte, std::int32_t width);
void writeLineEnd(TextStream& stream);
void finishWrite(TextStream& stream);
