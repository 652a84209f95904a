// Fuzz target: the integer and real field readers on arbitrary bytes.
//
// Input: byte 0 sets the most bytes one read of the handle hands out (1 to
// 256), so that fields straddle refills anywhere; byte 1 chooses, bit by bit,
// which reader takes each next field; the rest is the data. Fields are read
// until a read makes no progress. For every read the target checks against a
// plain model of the field format:
//   - the read consumes exactly the separators and the token, never a byte
//     beyond it, never a byte 26, and at most 255 token bytes;
//   - the code is 106 exactly when the model says the field is malformed, 0
//     otherwise, and the result is then 0;
//   - an integer is the token's value (decimal, $, x, 0x, %, & forms, 32-bit
//     limits); a real of at most 19 digits without exponent is the one
//     rounding of its digits over a power of ten, bit for bit; other reals
//     lie within a tight relative distance of the library's conversion and
//     keep the token's sign.
// The default x87 control word is in force, so an overflow gives an infinity
// instead of the program's stop.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz/fuzz_check.h"
#include "fuzz/memory_files.h"
#include "platform/posix/system_calls.h"
#include "tests/support/long_double_bits.h"
#include "textio/field_reader.h"
#include "textio/pending_io_error.h"
#include "textio/stream_buffer.h"
#include "textio/stream_lifecycle.h"
#include "textio/text_stream.h"

namespace {

constexpr std::uint8_t ctrlZ = 26;

// What a field read must do, worked out from the data alone.
struct FieldModel {
    std::size_t end;  // offset behind the last byte the read consumes
    std::size_t tokenStart;
    std::size_t tokenLength;
    bool nothingAtAll;  // no separator and no token before the data ended or a byte 26
};

FieldModel modelField(const std::uint8_t* data, std::size_t size, std::size_t start)
{
    FieldModel m{};
    std::size_t i = start;
    while (i < size && data[i] != ctrlZ && data[i] <= ' ') i++;
    m.nothingAtAll = i == start && (i == size || data[i] == ctrlZ);
    m.tokenStart = i;
    while (i < size && data[i] > ' ' && i - m.tokenStart < 255) i++;
    m.tokenLength = i - m.tokenStart;
    m.end = i;
    return m;
}

unsigned digitValue(std::uint8_t b)
{
    if (b >= '0' && b <= '9') return b - '0';
    if (b >= 'a' && b <= 'f') return b - 'a' + 10u;
    if (b >= 'A' && b <= 'F') return b - 'A' + 10u;
    return 99;
}

// The integer token's value, or false when it is malformed.
bool integerModel(const std::uint8_t* t, std::size_t n, std::int32_t& value)
{
    std::size_t i = 0;
    bool negative = false;
    if (i < n && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
    unsigned base = 10;
    if (i < n) {
        if (t[i] == '$' || t[i] == 'x' || t[i] == 'X') {
            base = 16, i++;
        } else if (t[i] == '0' && i + 1 < n && (t[i + 1] == 'x' || t[i + 1] == 'X')) {
            base = 16, i += 2;
        } else if (t[i] == '%') {
            base = 2, i++;
        } else if (t[i] == '&') {
            base = 8, i++;
        }
    }
    if (i >= n) return false;
    std::uint64_t limit = base != 10 ? 0xFFFFFFFFull : negative ? 0x80000000ull : 0x7FFFFFFFull;
    std::uint64_t magnitude = 0;
    for (; i < n; i++) {
        unsigned digit = digitValue(t[i]);
        if (digit >= base) return false;
        magnitude = magnitude * base + digit;
        if (magnitude > limit) return false;
    }
    std::uint32_t pattern = static_cast<std::uint32_t>(negative ? 0 - magnitude : magnitude);
    std::memcpy(&value, &pattern, sizeof value);
    return true;
}

struct RealShape {
    bool valid;
    bool negative;
    bool hasExponent;
    bool negativeExponent;
    bool mantissaIsZero;
    bool mantissaFits;     // digits < 2^64 and at most 27 of them after the point
    std::uint64_t digits;  // the mantissa digits as one integer, when they fit
    int fractionDigits;
    std::uint64_t exponent;  // capped, only compared with large bounds
};

bool isDigit(std::uint8_t b) { return b >= '0' && b <= '9'; }

RealShape realModel(const std::uint8_t* t, std::size_t n)
{
    RealShape s{};
    s.mantissaIsZero = true;
    s.mantissaFits = true;
    std::size_t i = 0;
    if (i < n && (t[i] == '+' || t[i] == '-')) s.negative = t[i++] == '-';
    int digitsSeen = 0;
    auto takeDigit = [&](std::uint8_t b) {
        unsigned d = b - '0';
        if (d != 0) s.mantissaIsZero = false;
        if (s.digits > (UINT64_MAX - d) / 10)
            s.mantissaFits = false;
        else
            s.digits = s.digits * 10 + d;
        digitsSeen++;
    };
    for (; i < n && isDigit(t[i]); i++) takeDigit(t[i]);
    if (i < n && t[i] == '.') {
        i++;
        for (; i < n && isDigit(t[i]); i++) {
            takeDigit(t[i]);
            s.fractionDigits++;
        }
    }
    if (s.fractionDigits > 27) s.mantissaFits = false;
    if (digitsSeen == 0) return s;
    if (i < n && (t[i] == 'e' || t[i] == 'E')) {
        s.hasExponent = true;
        i++;
        if (i < n && (t[i] == '+' || t[i] == '-')) s.negativeExponent = t[i++] == '-';
        if (i >= n || !isDigit(t[i])) return s;
        for (; i < n && isDigit(t[i]); i++) {
            s.exponent = s.exponent * 10 + (t[i] - '0');
            if (s.exponent > 1000000) s.exponent = 1000000;
        }
    }
    s.valid = i == n;
    return s;
}

long double powerOfTenExact(int k)
{
    long double p = 1.0L;
    for (int i = 0; i < k; i++) p *= 10.0L;  // exact up to 10^27
    return p;
}

bool sameBits(long double a, long double b) { return std::memcmp(&a, &b, 10) == 0; }

void checkReal(long double result, const std::uint8_t* t, std::size_t n, const RealShape& s)
{
    if (s.mantissaFits && !s.hasExponent) {
        long double expected = static_cast<long double>(s.digits) / powerOfTenExact(s.fractionDigits);
        if (s.negative) expected = -expected;
        REQUIRE(sameBits(result, expected));
        return;
    }
    if (std::isnan(result)) {
        // Only zero digits times a power of ten that overflowed: 0 x infinity.
        REQUIRE(s.mantissaIsZero && s.hasExponent && !s.negativeExponent && s.exponent > 9000);
        return;
    }
    REQUIRE(std::signbit(result) == s.negative);
    std::string text(reinterpret_cast<const char*>(t), n);
    long double reference = std::strtold(text.c_str(), nullptr);
    long double magnitude = std::fabs(reference);
    if (std::isinf(result)) {
        REQUIRE(magnitude > 1e4900L);
        return;
    }
    if (magnitude < 1e-4900L) {
        REQUIRE(std::fabs(result) < 1e-4890L);
        return;
    }
    if (magnitude > 1e4900L) return;  // at the edge of the range either side may overflow
    REQUIRE(std::fabs(result - reference) <= magnitude * 1e-14L);
}

std::size_t consumed(const TextStream& stream)
{
    return memoryWorld.inputOffset - static_cast<std::size_t>(stream.fillLevel - stream.position);
}

void checkStreamState(const TextStream& stream)
{
    REQUIRE(stream.position >= 0 && stream.position <= stream.fillLevel && stream.fillLevel <= streamBufferSize);
}

void readOneField(TextStream& stream, const std::uint8_t* data, std::size_t size, bool integer)
{
    std::size_t start = consumed(stream);
    FieldModel m = modelField(data, size, start);
    const std::uint8_t* token = data + m.tokenStart;

    if (integer) {
        std::int32_t value = readIntegerField(stream);
        std::int32_t expected = 0;
        bool valid = m.tokenLength == 0 || integerModel(token, m.tokenLength, expected);
        REQUIRE(pendingIoError == (valid ? 0 : invalidNumberError));
        REQUIRE(value == (valid ? expected : 0));
    } else {
        long double value = longDoubleOf(readRealField(stream));
        bool endedAfterSeparators = m.tokenLength == 0 && m.tokenStart == size && !m.nothingAtAll;
        if (endedAfterSeparators) {
            REQUIRE(pendingIoError == 0);
            REQUIRE(sameBits(value, 0.0L));
        } else {
            RealShape s = realModel(token, m.tokenLength);
            REQUIRE(pendingIoError == (s.valid ? 0 : invalidNumberError));
            if (s.valid)
                checkReal(value, token, m.tokenLength, s);
            else
                REQUIRE(sameBits(value, 0.0L));
        }
    }
    checkStreamState(stream);
    REQUIRE(consumed(stream) == m.end);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    if (size < 2) return 0;
    installMemoryCalls();
    memoryWorld.readPiece = 1 + bytes[0];
    std::uint8_t readers = bytes[1];
    memoryWorld.input = bytes + 2;
    memoryWorld.inputSize = size - 2;

    TextStream stream;
    bindName(stream, ByteView{nullptr, 0});
    stream.state = StreamState::reading;
    stream.handle = memoryInputHandle;
    pendingIoError = 0;

    for (int field = 0;; field++) {
        std::size_t before = consumed(stream);
        bool integer = ((readers >> (field % 8)) & 1) == 0;
        readOneField(stream, memoryWorld.input, memoryWorld.inputSize, integer);
        pendingIoError = 0;
        if (consumed(stream) == before) break;
    }
    systemCalls = realSystemCalls;
    return 0;
}
