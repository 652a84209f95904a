#include "textio/field_reader.h"

#include "textio/integer_parse.h"
#include "textio/pending_io_error.h"
#include "textio/real_parse.h"
#include "textio/short_text.h"
#include "textio/stream_buffer.h"

namespace {

constexpr int tokenCapacity = 255;
using FieldToken = ShortText<tokenCapacity>;

// True when no unread byte is left after a refill has been tried.
bool dataHasEnded(const TextStream& stream) { return stream.position >= stream.fillLevel; }

std::uint8_t nextByte(const TextStream& stream) { return stream.buffer[stream.position]; }

bool atEndOrEndMark(const TextStream& stream) { return dataHasEnded(stream) || nextByte(stream) == endOfDataByte; }

// Moves past the next byte; an emptied buffer is refilled at once.
void consumeByte(TextStream& stream)
{
    stream.position += 1;
    if (stream.position >= stream.fillLevel) refillBuffer(stream);
}

bool takeByte(TextStream& stream, FieldToken& token)
{
    if (atEndOrEndMark(stream)) return false;
    if (token.length < tokenCapacity) {
        token.bytes[token.length] = nextByte(stream);
        token.length += 1;
    }
    consumeByte(stream);
    return true;
}

// False when there is nothing at all to skip or read.
bool skipBlanks(TextStream& stream)
{
    if (atEndOrEndMark(stream)) return false;
    while (nextByte(stream) <= ' ') {
        consumeByte(stream);
        if (atEndOrEndMark(stream)) return true;
    }
    return true;
}

void collectToken(TextStream& stream, FieldToken& token)
{
    while (takeByte(stream, token)) {
        if (token.length >= tokenCapacity) return;
        if (dataHasEnded(stream) || nextByte(stream) <= ' ') return;
    }
}

}  // namespace

std::int32_t readIntegerField(TextStream& stream)
{
    if (!beginRead(stream)) return 0;

    FieldToken token;
    token.length = 0;
    if (skipBlanks(stream)) {
        if (atEndOrEndMark(stream)) return 0;
        collectToken(stream, token);
    }
    if (token.length == 0) return 0;

    IntegerParse parsed = parseInteger(token.view());
    if (parsed.errorPosition != 0) {
        pendingIoError = invalidNumberError;
        return 0;
    }
    return parsed.value;
}

extended::ExtendedReal readRealField(TextStream& stream)
{
    if (!beginRead(stream)) return extended::ExtendedReal();

    FieldToken token;
    token.length = 0;
    if (skipBlanks(stream)) {
        if (dataHasEnded(stream)) return extended::ExtendedReal();
        collectToken(stream, token);
    }

    // An empty token is no valid real: the data ended with no separator
    // before it, or a byte 26 stands where the field should be.
    RealParse parsed = parseReal(token.view());
    if (parsed.errorPosition != 0) {
        pendingIoError = invalidNumberError;
        return extended::ExtendedReal();
    }
    return parsed.value;
}
