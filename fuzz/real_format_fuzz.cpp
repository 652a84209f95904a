// Fuzz target: formatReal on arbitrary 80-bit patterns.
//
// Input: 10 bytes of the pattern (significand, then sign and exponent, as the
// x87 stores it), one byte for the decimals (0 to 20) and two for the width
// (-5 to 300). Every pattern is taken: NaNs and infinities with and without
// the integer bit, denormals, pseudo-denormals and unnormals. The target
// checks that
//   - the text never exceeds its capacity, and the width rule holds: the text
//     for a width is the text for width 0 with blanks in front up to the
//     width (at most the 255 bytes of the capacity);
//   - no invalid-operation, zero-division or overflow flag is raised, so the
//     program's control word (which makes those three stop the program)
//     would not stop it either;
//   - the text has its form: "+Inf", "-Inf" or "Nan" for an exponent of all
//     ones, "Nan" for an unnormal (a pattern the processor refuses as an
//     operand), otherwise the fixed form "-ddd.ff" with exactly the decimals
//     asked (at most 16) or the exponent form " d.ddd...E+ddd" beyond 10^35
//     (a value just below a power of ten may start with the digit 0);
//   - the digits are the value: within half a unit of the last decimal plus
//     the 16-significant-digit limit.
// The default x87 control word (everything masked) is in force.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz/fuzz_check.h"
#include "extended/extended_real.h"
#include "textio/real_format.h"

namespace {

constexpr std::uint16_t stoppingExceptionFlags = 0x0001 | 0x0004 | 0x0008 | 0x0040;  // IE, ZE, OE, SF

void clearFloatingPointFlags() { asm volatile("fnclex"); }

std::uint16_t floatingPointStatus()
{
    std::uint16_t status;
    asm volatile("fnstsw %0" : "=m"(status));
    return status;
}

std::string textOf(const ShortText<255>& text)
{
    return std::string(reinterpret_cast<const char*>(text.bytes), text.length);
}

bool allDigits(const std::string& s, std::size_t from, std::size_t to)
{
    if (from > to || to > s.size()) return false;
    for (std::size_t i = from; i < to; i++)
        if (s[i] < '0' || s[i] > '9') return false;
    return true;
}

// A first digit of 0 stands only before a 9: a value just below a power of
// ten, within the formatter's tolerance, keeps a leading zero digit and one
// significant digit less (the digits themselves are checked against the value).
bool leadingDigitFits(const std::string& text, std::size_t first)
{
    char digit = text[first];
    if (digit >= '1' && digit <= '9') return true;
    std::size_t next = first + 1 < text.size() && text[first + 1] == '.' ? first + 2 : first + 1;
    return digit == '0' && next < text.size() && text[next] == '9';
}

void checkExponentForm(const std::string& text, long double magnitude, bool negative)
{
    REQUIRE(text[0] == (negative ? '-' : ' '));
    std::size_t e = text.find('E');
    REQUIRE(e != std::string::npos);
    REQUIRE(text.size() >= 3 && text[2] == '.' && leadingDigitFits(text, 1));
    REQUIRE(e == 18 || e == 19);  // 15 digits after the point, or 16 after a carry into the guard digit
    REQUIRE(allDigits(text, 3, e));
    REQUIRE(e + 1 < text.size() && (text[e + 1] == '+' || text[e + 1] == '-'));
    std::size_t exponentDigits = text.size() - (e + 2);
    REQUIRE(exponentDigits >= 3 && allDigits(text, e + 2, text.size()));
    REQUIRE(exponentDigits == 3 || text[e + 2] != '0');
    long mantissaEnd = static_cast<long>(e);
    long double mantissa = std::strtold(text.substr(1, static_cast<std::size_t>(mantissaEnd) - 1).c_str(), nullptr);
    long exponent = std::strtol(text.c_str() + e + 1, nullptr, 10);
    REQUIRE(exponent > 35 && exponent <= 4933);
    long double scaled = magnitude / std::pow(10.0L, static_cast<long double>(exponent));
    REQUIRE(std::fabs(mantissa - scaled) <= 1e-13L);
}

void checkFixedForm(const std::string& text, long double magnitude, bool negative, int decimals)
{
    std::size_t start = negative ? 1 : 0;
    REQUIRE(!negative || text[0] == '-');
    std::size_t point = text.find('.');
    std::size_t integerEnd = decimals > 0 ? point : text.size();
    REQUIRE(decimals == 0 ? point == std::string::npos : point != std::string::npos);
    REQUIRE(integerEnd > start && allDigits(text, start, integerEnd));
    REQUIRE(integerEnd - start == 1 || leadingDigitFits(text, start));
    REQUIRE(integerEnd - start <= 36);
    if (decimals > 0)
        REQUIRE(text.size() - point - 1 == static_cast<std::size_t>(decimals) &&
                allDigits(text, point + 1, text.size()));
    long double written = std::strtold(text.c_str() + start, nullptr);
    long double halfUnit = 0.5L * std::pow(10.0L, static_cast<long double>(-decimals));
    REQUIRE(std::fabs(written - magnitude) <= halfUnit * 1.000001L + magnitude * 1e-14L);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    if (size < 13) return 0;
    std::int32_t decimals = bytes[10] % 21;
    std::int32_t width = static_cast<std::int32_t>((bytes[11] | bytes[12] << 8) % 306) - 5;

    std::uint64_t significand;
    std::uint16_t signAndExponent;
    std::memcpy(&significand, bytes, 8);
    std::memcpy(&signAndExponent, bytes + 8, 2);
    bool negative = (signAndExponent & 0x8000) != 0;
    std::uint16_t exponent = signAndExponent & 0x7FFF;
    bool integerBit = (significand >> 63) != 0;
    extended::ExtendedReal x = extended::ExtendedReal::fromBits({signAndExponent, significand});

    clearFloatingPointFlags();
    ShortText<255> natural = formatReal(x, decimals, 0);
    ShortText<255> padded = formatReal(x, decimals, width);
    REQUIRE((floatingPointStatus() & stoppingExceptionFlags) == 0);

    std::string text = textOf(natural);
    REQUIRE(natural.length <= ShortText<255>::capacity);
    int room = width > 255 ? 255 : width;
    std::size_t blanks = room > natural.length ? static_cast<std::size_t>(room - natural.length) : 0;
    REQUIRE(textOf(padded) == std::string(blanks, ' ') + text);
    REQUIRE(!text.empty());

    if (exponent == 0x7FFF) {
        bool infinity = (significand & 0x7FFFFFFFFFFFFFFFull) == 0;
        REQUIRE(text == (infinity ? (negative ? "-Inf" : "+Inf") : "Nan"));
        return 0;
    }
    if (exponent != 0 && !integerBit) {
        REQUIRE(text == "Nan");
        return 0;
    }
    // Pseudo-denormals (exponent 0, integer bit set) count as the processor
    // counts them: significand x 2^-16445, like denormals.
    long double magnitude =
        std::ldexp(static_cast<long double>(significand), (exponent == 0 ? 1 : exponent) - 16383 - 63);
    int shownDecimals = decimals > 16 ? 16 : decimals;
    if (text[0] == ' ' || text.find('E') != std::string::npos)
        checkExponentForm(text, magnitude, negative);
    else
        checkFixedForm(text, magnitude, negative, shownDecimals);
    return 0;
}
