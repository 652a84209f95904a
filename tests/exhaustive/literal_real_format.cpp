#include "literal_real_format.h"

#include <cstdint>
#include <string>

#include "extended/extended_bits.h"
#include "support/extended_implementations.h"

// Written from the rules of the format alone, shares no code with the
// formatter: its own digit string, its own layout, its own constants.

namespace {

// A value the compiler cannot see through, so that every operation on it is
// done at run time.
template <typename Real>
Real atRunTime(extended::ExtendedBits bits)
{
    volatile std::uint16_t signAndExponent = bits.signAndExponent;
    volatile std::uint64_t significand = bits.significand;
    return Real::fromBits({signAndExponent, significand});
}

template <typename Real>
Real integer(std::int64_t value)
{
    return atRunTime<Real>(Real::fromInteger(value).bits());
}

template <typename Real>
struct Constants {
    Real belowOne;    // round(1 - t)
    Real belowTenth;  // round(0.1 - t)
    Real belowFive;   // round(5 - t)
};

template <typename Real>
Constants<Real> constants()
{
    Real t = atRunTime<Real>({16383 - 50, 0x901D7CF73AB0ACCAull});  // 0x901D7CF73AB0ACCA x 2^-113
    Real tenth = integer<Real>(1) / integer<Real>(10);              // the value nearest to 0.1
    return {integer<Real>(1) - t, tenth - t, integer<Real>(5) - t};
}

// trunc(v) as an integer, for the small values that digits are.
template <typename Real>
int digitOf(const Real& v)
{
    return static_cast<int>(truncExtended(v).toDouble());
}

// The digit string: the guard digit, then the digits produced.
struct Buffer {
    std::string digits = "0";

    // The digit at the index goes up by one; a 9 becomes 0 and carries left.
    void increment(std::size_t index)
    {
        for (std::size_t i = index + 1; i-- > 0;) {
            if (digits[i] != '9') {
                digits[i]++;
                return;
            }
            digits[i] = '0';
        }
    }

    void incrementLast() { increment(digits.size() - 1); }

    // A digit of 10 or more is reduced by 10 and carries into the one before.
    void append(int digit)
    {
        if (digit >= 10) {
            digit -= 10;
            incrementLast();
        }
        digits += static_cast<char>('0' + digit);
    }
};

std::string nonNumberText(extended::ExtendedBits bits)
{
    bool negative = (bits.signAndExponent & 0x8000) != 0;
    std::uint64_t belowIntegerBit = bits.significand & 0x7FFFFFFFFFFFFFFFull;
    if (belowIntegerBit != 0) return "Nan";
    return negative ? "-Inf" : "+Inf";
}

// A pattern with an exponent neither zero nor all ones and no integer bit
// (an unnormal) is no operand for the arithmetic: it is written as "Nan".
bool isUnnormal(extended::ExtendedBits bits)
{
    int exponent = bits.signAndExponent & 0x7FFF;
    return exponent != 0 && exponent != 0x7FFF && (bits.significand >> 63) == 0;
}

std::string exponentForm(bool negative, const std::string& d, int e)
{
    std::string exponentDigits = std::to_string(e < 0 ? -e : e);
    while (exponentDigits.size() < 3) exponentDigits.insert(0, "0");
    return std::string(negative ? "-" : " ") + d.substr(0, 1) + "." + d.substr(1) + "E" + (e < 0 ? "-" : "+") +
           exponentDigits;
}

std::string fixedForm(bool negative, std::string d, int e, int f)
{
    std::string integerPart;
    std::string fraction;
    if (e >= 0) {
        std::size_t needed = static_cast<std::size_t>(e + 1 + f);
        if (d.size() < needed) d.append(needed - d.size(), '0');
        integerPart = d.substr(0, static_cast<std::size_t>(e + 1));
        fraction = d.substr(static_cast<std::size_t>(e + 1), static_cast<std::size_t>(f));
    } else {
        integerPart = "0";
        fraction = std::string(static_cast<std::size_t>(-e - 1), '0') + d;
        fraction.resize(static_cast<std::size_t>(f), '0');
    }
    std::string text = negative ? "-" : "";
    text += integerPart;
    if (f > 0) text += "." + fraction;
    return text;
}

}  // namespace

template <typename Real>
std::string literalFormatReal(const Real& x, std::int32_t f, std::int32_t w)
{
    std::string text;
    extended::ExtendedBits bits = x.bits();
    if ((bits.signAndExponent & 0x7FFF) == 0x7FFF) {
        text = nonNumberText(bits);
    } else if (isUnnormal(bits)) {
        text = "Nan";
    } else {
        const Constants<Real> k = constants<Real>();
        const Real ten = integer<Real>(10);
        bool negative = signBit(x);
        Real v = negative ? -x : x;
        int p = 16;
        if (f > 16) f = 16;
        if (f < 0) f = 0;
        Buffer buffer;
        int e = 0;

        if (v > k.belowOne) {
            Real quotients[18];
            int n = 0;
            for (Real q = v; q > k.belowOne; q = q / ten) quotients[n++ % 18] = q;
            e = n - 1;
            Real s;
            int i = n - 1;
            for (; i >= 0 && p > 0; i--) {
                Real q = quotients[i % 18];
                buffer.append(digitOf(q - s));
                p--;
                s = ten * truncExtended(q);
            }
            if (i >= 0) {
                p = -1;
                if (truncExtended(quotients[i % 18] - s) > k.belowFive) buffer.incrementLast();
            }
            v = fracExtended(v);
        }
        if (p > f) p = f;
        if (buffer.digits.size() == 1 && v != Real()) {
            while (v < k.belowTenth) {
                v = ten * v;
                e--;
                p--;
            }
            e--;
        }
        if (p >= 0) {
            Real power = integer<Real>(1);
            for (int i = 0; i < p; i++) power = ten * power;
            Real h = (integer<Real>(1) / integer<Real>(2)) / power;
            if (v >= h) v = v + h;
            if (truncExtended(v) == integer<Real>(1)) {
                buffer.incrementLast();
                v = fracExtended(v);
            }
            for (int i = 0; i < p; i++) {
                v = v > k.belowOne ? ten * fracExtended(v) : ten * v;
                buffer.append(digitOf(v));
            }
        }

        std::string d = buffer.digits;
        if (d[0] == '0')
            d.erase(0, 1);
        else
            e++;
        text = e > 35 ? exponentForm(negative, d, e) : fixedForm(negative, d, e, f);
    }
    // A text holds at most 255 bytes; a shorter one is widened with blanks
    // in front.
    if (text.size() > 255) text.resize(255);
    if (w > 255) w = 255;
    if (static_cast<std::int32_t>(text.size()) < w) text.insert(0, static_cast<std::size_t>(w) - text.size(), ' ');
    return text;
}

template std::string literalFormatReal<extended::SoftwareExtendedReal>(const extended::SoftwareExtendedReal& x,
                                                                       std::int32_t f, std::int32_t w);
#if defined(STUDENT_RECORDS_X87_EXTENDED)
template std::string literalFormatReal<extended::X87ExtendedReal>(const extended::X87ExtendedReal& x, std::int32_t f,
                                                                  std::int32_t w);
#endif
