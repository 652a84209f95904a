// The number conversions against the C library's on the same inputs:
// formatReal(x, 2, 3) against snprintf("%.2f"), formatInteger against
// snprintf("%d"), parseReal against strtold and parseInteger against strtol.
// Every output is checked against the reference before anything is timed.
// The real conversions are timed for every implementation of the real that
// the build has, from the same build: on x86 the x87 unit's (BM_formatReal_gpa
// and the like) and the software arithmetic's (BM_formatReal_software_gpa and
// the like), the software outputs first checked equal to the x87 ones, bit
// for bit; elsewhere the software arithmetic's alone, under the first names.

#include <benchmark/benchmark.h>

#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "extended/wide_integer.h"
#include "extended/software/software_extended_real.h"
#include "ratio_report.h"
#include "tests/support/long_double_bits.h"
#include "textio/integer_format.h"
#include "textio/integer_parse.h"
#include "textio/real_format.h"
#include "textio/real_parse.h"
#if defined(STUDENT_RECORDS_X87_EXTENDED)
#include "extended/x87/x87_extended_real.h"
// Guards the software functions, their check, their benchmarks and their pairs. Without the x87
// unit BaseReal is already the software real, so these would only time the same code a second
// time.
#define CONVERSION_BENCH_BOTH_IMPLEMENTATIONS 1
#endif

namespace {

// The implementation timed under the plain names: the x87 unit where there
// is one.
#ifdef CONVERSION_BENCH_BOTH_IMPLEMENTATIONS
using BaseReal = extended::X87ExtendedReal;
#else
using BaseReal = extended::SoftwareExtendedReal;
#endif

constexpr int setSize = 10000;
// These equal the constants of the same names in app/record_loop.h, so the real formatter is timed
// with the arguments the listings use. The "%.2f" formats below are written out by hand and must
// follow a change of gpaDecimals.
constexpr int gpaDecimals = 2;
constexpr int gpaWidth = 3;

using Wide = extended::WideInteger;

// True when x * 10^decimals lies within 1e-17 of a unit of the last decimal
// from k + 1/2, computed exactly from the bits of x. There the formatter's
// extended-precision sum decides (0.125 gives 0.12), while the library
// rounds the exact value to even; such values are left out of the check.
bool nearDecimalTie(double x, int decimals)
{
    if (x == 0.0) return false;
    int binaryExponent;
    double mantissa = std::frexp(std::fabs(x), &binaryExponent);
    // The mantissa lies in [0.5, 1), so scaling by 2^53 gives an integer that holds every bit of a
    // normal double, with nothing rounded.
    std::uint64_t m = static_cast<std::uint64_t>(std::ldexp(mantissa, 53));
    int shift = 53 - binaryExponent;  // |x| = m * 2^-shift
    // With shift <= 0 the value is an integer and has no fraction to tie. With shift above 120 it
    // is below 2^-68, far too small to come near half a hundredth; leaving here also bounds the
    // shift of the denominator below.
    if (shift <= 0 || shift > 120) return false;
    Wide scaled = m;
    for (int i = 0; i < decimals; i++) scaled *= 10;
    Wide denominator = static_cast<Wide>(1) << shift;
    // The denominator is a power of two, so the mask keeps the fraction of scaled / denominator.
    // For 0.125 and two decimals, m is 2^52 and shift is 55: scaled is 100 * 2^52, the remainder
    // is 4 * 2^52 = 2^54, equal to half, so the difference is 0 and the value counts as a tie.
    Wide remainder = scaled & (denominator - 1);
    Wide half = denominator >> 1;
    Wide difference = remainder > half ? remainder - half : half - remainder;
    double distance = static_cast<double>(difference) / static_cast<double>(denominator);
    // The distance is in units of the last decimal, so the power of ten turns a bound of 1e-17 on
    // x itself into 1e-15 for two decimals.
    return distance < 1e-17 * std::pow(10.0, decimals);
}

// Entry i of one vector belongs to entry i of the other; checkSoftware walks both with one index.
struct RealSet {
    std::vector<double> values;
    std::vector<std::string> tokens;  // a decimal text of each value, for the readers
};

// Grade points as people type them: 0 to 4.00 with one or two decimals.
RealSet gpaSet()
{
    std::mt19937_64 random(2024);
    RealSet set;
    for (int i = 0; i < setSize; i++) {
        int hundredths = static_cast<int>(random() % 401);
        char token[16];
        // About one token in four keeps only the tenths: 237 becomes 2.3 here and 2.37 otherwise.
        // The %02d of the other form keeps the zero of 5 hundredths, giving 0.05 and not 0.5.
        if (random() % 4 == 0)
            std::snprintf(token, sizeof token, "%d.%d", hundredths / 100, (hundredths % 100) / 10);
        else
            std::snprintf(token, sizeof token, "%d.%02d", hundredths / 100, hundredths % 100);
        set.tokens.push_back(token);
        // The value is read back from the token and not computed from hundredths, since the
        // one-decimal form may have dropped a digit.
        set.values.push_back(std::strtod(token, nullptr));
    }
    return set;
}

// Values from 1e-8 to 1e13 with either sign, written with at most fifteen
// significant digits (within the sixteen that the formatter produces).
RealSet wideSet()
{
    std::mt19937_64 random(1913);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    RealSet set;
    for (int i = 0; i < setSize; i++) {
        // The exponent, not the value, is drawn evenly, so each power of ten in the range gets
        // about the same share; a draw of 0.5 gives 10^2.5, about 316.
        double x = std::pow(10.0, -8.0 + 21.0 * unit(random));
        if (random() & 1) x = -x;
        int decade = static_cast<int>(std::floor(std::log10(std::fabs(x))));
        // Together with the digits before the point this makes fifteen significant ones: 316.2 has
        // decade 2 and gets 12 decimals, while 2e-8 has decade -8 and gets 22. Decade 12 still
        // leaves 2, so the precision stays positive.
        int decimals = 14 - decade;
        char token[64];
        std::snprintf(token, sizeof token, "%.*f", decimals, x);
        set.tokens.push_back(token);
        // x keeps its full precision while the token is rounded to fifteen digits, so the two may
        // differ slightly. The checks therefore compare a parsed token with another reading of
        // that same token, not with values.
        set.values.push_back(x);
    }
    return set;
}

struct IntegerSet {
    std::vector<std::int32_t> values;
    std::vector<std::string> tokens;
};

// Ages: 16 to 80. Wide: every length from 1 to 10 digits, either sign.
IntegerSet ageSet()
{
    std::mt19937_64 random(65);
    IntegerSet set;
    for (int i = 0; i < setSize; i++) set.values.push_back(16 + static_cast<std::int32_t>(random() % 65));
    for (std::int32_t v : set.values) set.tokens.push_back(std::to_string(v));
    return set;
}

IntegerSet wideIntegerSet()
{
    std::mt19937_64 random(32);
    IntegerSet set;
    for (int i = 0; i < setSize; i++) {
        int digits = 1 + static_cast<int>(random() % 10);
        // Ten digits make the limit 10^10, beyond 32 bits, hence the 64-bit arithmetic until the
        // final cast.
        std::int64_t limit = 1;
        for (int d = 0; d < digits; d++) limit *= 10;
        std::int64_t v = static_cast<std::int64_t>(random() % static_cast<std::uint64_t>(limit));
        // Only ten-digit draws can exceed the 32-bit range. They are replaced by one of the 1000
        // largest values, 2147482648 to 2147483647, so the cast below loses nothing, even after
        // the sign change, which reaches -2147483647 at the lowest.
        if (v > INT32_MAX) v = INT32_MAX - static_cast<std::int64_t>(random() % 1000);
        if (random() & 1) v = -v;
        set.values.push_back(static_cast<std::int32_t>(v));
    }
    for (std::int32_t v : set.values) set.tokens.push_back(std::to_string(v));
    return set;
}

const RealSet& gpas()
{
    // Built on the first call. The checks in main call each of the four accessors, so no timed
    // loop includes the building of a set.
    static const RealSet set = gpaSet();
    return set;
}

const RealSet& wides()
{
    static const RealSet set = wideSet();
    return set;
}

const IntegerSet& ages()
{
    static const IntegerSet set = ageSet();
    return set;
}

const IntegerSet& wideIntegers()
{
    static const IntegerSet set = wideIntegerSet();
    return set;
}

std::string textOf(const ShortText<255>& text)
{
    return std::string(reinterpret_cast<const char*>(text.bytes), text.length);
}

// The view points into the string's own bytes, so the string must outlive it. The callers pass
// tokens of sets that live until the program ends.
ByteView viewOf(const std::string& token)
{
    return {reinterpret_cast<const std::uint8_t*>(token.data()), static_cast<int>(token.size())};
}

template <typename Real>
ShortText<255> formatDoubleWith(double x)
{
    return formatReal(Real::fromDouble(x), gpaDecimals, gpaWidth);
}

ShortText<255> formatDouble(double x) { return formatDoubleWith<BaseReal>(x); }
RealParseOf<BaseReal> parseBase(ByteView token) { return parseReal<BaseReal>(token); }

// ---------------------------------------------------------------------------
// Checks, run once before the first timing of each set.

void checkFormatReal(const RealSet& set, const char* name)
{
    int excluded = 0;
    for (double x : set.values) {
        if (nearDecimalTie(x, gpaDecimals)) {
            excluded++;
            continue;
        }
        // Large enough for any finite double: the largest takes 309 digits before the point, plus
        // a sign, the point, two decimals and the final zero byte.
        char expected[400];
        std::snprintf(expected, sizeof expected, "%.2f", x);
        std::string actual = textOf(formatDouble(x));
        // The texts must match character for character, sign included: printf writes -2e-8 as
        // -0.00, and formatReal has to do the same.
        if (actual != expected) failCheck(std::string(name) + ": formatReal gives " + actual + ", printf " + expected);
    }
    std::fprintf(stderr, "%s: formatReal equals printf on %d values, %d decimal ties left out\n", name,
                 setSize - excluded, excluded);
}

void checkParseReal(const RealSet& set, const char* name)
{
    for (const std::string& token : set.tokens) {
        RealParseOf<BaseReal> parsed = parseBase(viewOf(token));
        BaseReal expected = extendedOf<BaseReal>(std::strtold(token.c_str(), nullptr));
        // Comparing bits also tells 0 from -0, which a comparison of values would call equal.
        if (parsed.errorPosition != 0 || parsed.value.bits() != expected.bits())
            failCheck(std::string(name) + ": parseReal differs from strtold on " + token);
    }
    std::fprintf(stderr, "%s: parseReal equals strtold bit for bit on %d tokens\n", name, setSize);
}

#ifdef CONVERSION_BENCH_BOTH_IMPLEMENTATIONS
ShortText<255> softwareFormatDouble(double x) { return formatDoubleWith<extended::SoftwareExtendedReal>(x); }
RealParseOf<extended::SoftwareExtendedReal> softwareParseReal(ByteView token)
{
    return parseReal<extended::SoftwareExtendedReal>(token);
}

void checkSoftware(const RealSet& set, const char* name)
{
    for (std::size_t i = 0; i < set.values.size(); i++) {
        // No ties are left out here: on a tie the two implementations must still agree with each
        // other, even where printf would round the other way.
        if (textOf(softwareFormatDouble(set.values[i])) != textOf(formatDouble(set.values[i])))
            failCheck(std::string(name) + ": the software formatReal differs on " + set.tokens[i]);
        RealParseOf<extended::SoftwareExtendedReal> software = softwareParseReal(viewOf(set.tokens[i]));
        RealParseOf<extended::X87ExtendedReal> x87 = parseBase(viewOf(set.tokens[i]));
        if (software.errorPosition != x87.errorPosition || software.value.bits() != x87.value.bits())
            failCheck(std::string(name) + ": the software parseReal differs on " + set.tokens[i]);
    }
    std::fprintf(stderr, "%s: software and x87 formatReal and parseReal agree, bit for bit, on %d values\n", name,
                 setSize);
}
#endif

void checkIntegers(const IntegerSet& set, const char* name)
{
    for (std::size_t i = 0; i < set.values.size(); i++) {
        char expected[16];
        std::snprintf(expected, sizeof expected, "%d", set.values[i]);
        if (textOf(formatInteger(set.values[i])) != expected)
            failCheck(std::string(name) + ": formatInteger differs from printf on " + expected);
        IntegerParse parsed = parseInteger(viewOf(set.tokens[i]));
        long library = std::strtol(set.tokens[i].c_str(), nullptr, 10);
        if (parsed.errorPosition != 0 || parsed.value != library)
            failCheck(std::string(name) + ": parseInteger differs from strtol on " + set.tokens[i]);
    }
    std::fprintf(stderr, "%s: formatInteger and parseInteger equal printf and strtol on %d values\n", name, setSize);
}

// ---------------------------------------------------------------------------
// Timed loops: each iteration converts the whole set of 10,000.

void setPerCall(benchmark::State& state) { state.SetItemsProcessed(state.iterations() * setSize); }

// Each real conversion is timed with the x87 unit where there is one
// (formatDouble, parseBase) and with the software arithmetic.
template <typename Format>
void formatRealLoop(benchmark::State& state, const RealSet& set, Format format)
{
    for (auto _ : state)
        for (double x : set.values) {
            // formatDouble and softwareFormatDouble arrive as function pointers of one type, so
            // both implementations are timed through the same instance of this loop.
            ShortText<255> text = format(x);
            // Makes the compiler treat the result as used; otherwise it could drop the conversion
            // and time an empty loop.
            benchmark::DoNotOptimize(text);
        }
    // Counts conversions and not iterations, so the reported item rate is per number.
    setPerCall(state);
}

void printfRealLoop(benchmark::State& state, const RealSet& set)
{
    char text[400];
    for (auto _ : state)
        for (double x : set.values) {
            std::snprintf(text, sizeof text, "%.2f", x);
            benchmark::DoNotOptimize(text);
        }
    setPerCall(state);
}

template <typename Parse>
void parseRealLoop(benchmark::State& state, const RealSet& set, Parse parse)
{
    for (auto _ : state)
        for (const std::string& token : set.tokens) {
            // The result is auto because the x87 and software parsers return different types.
            // Making the view, a pointer and a length, is part of the timed work.
            auto parsed = parse(viewOf(token));
            benchmark::DoNotOptimize(parsed);
        }
    setPerCall(state);
}

void strtoldLoop(benchmark::State& state, const RealSet& set)
{
    for (auto _ : state)
        for (const std::string& token : set.tokens) {
            // strtold needs the terminated string of c_str, where the parser gets a length. The
            // null end pointer means that the library is not asked where it stopped.
            long double value = std::strtold(token.c_str(), nullptr);
            benchmark::DoNotOptimize(value);
        }
    setPerCall(state);
}

void formatIntegerLoop(benchmark::State& state, const IntegerSet& set)
{
    for (auto _ : state)
        for (std::int32_t v : set.values) {
            ShortText<255> text = formatInteger(v);
            benchmark::DoNotOptimize(text);
        }
    setPerCall(state);
}

void printfIntegerLoop(benchmark::State& state, const IntegerSet& set)
{
    char text[16];
    for (auto _ : state)
        for (std::int32_t v : set.values) {
            std::snprintf(text, sizeof text, "%d", v);
            benchmark::DoNotOptimize(text);
        }
    setPerCall(state);
}

void parseIntegerLoop(benchmark::State& state, const IntegerSet& set)
{
    for (auto _ : state)
        for (const std::string& token : set.tokens) {
            IntegerParse parsed = parseInteger(viewOf(token));
            benchmark::DoNotOptimize(parsed);
        }
    setPerCall(state);
}

void strtolLoop(benchmark::State& state, const IntegerSet& set)
{
    for (auto _ : state)
        for (const std::string& token : set.tokens) {
            long value = std::strtol(token.c_str(), nullptr, 10);
            benchmark::DoNotOptimize(value);
        }
    setPerCall(state);
}

// BENCHMARK registers these under their function names, and main pairs them by those names as
// strings, so a renamed function needs the same change there.
void BM_formatReal_gpa(benchmark::State& s) { formatRealLoop(s, gpas(), formatDouble); }
void BM_printf_2f_gpa(benchmark::State& s) { printfRealLoop(s, gpas()); }
void BM_formatReal_wide(benchmark::State& s) { formatRealLoop(s, wides(), formatDouble); }
void BM_printf_2f_wide(benchmark::State& s) { printfRealLoop(s, wides()); }
void BM_parseReal_gpa(benchmark::State& s) { parseRealLoop(s, gpas(), parseBase); }
void BM_strtold_gpa(benchmark::State& s) { strtoldLoop(s, gpas()); }
void BM_parseReal_wide(benchmark::State& s) { parseRealLoop(s, wides(), parseBase); }
void BM_strtold_wide(benchmark::State& s) { strtoldLoop(s, wides()); }
#ifdef CONVERSION_BENCH_BOTH_IMPLEMENTATIONS
void BM_formatReal_software_gpa(benchmark::State& s) { formatRealLoop(s, gpas(), softwareFormatDouble); }
void BM_formatReal_software_wide(benchmark::State& s) { formatRealLoop(s, wides(), softwareFormatDouble); }
void BM_parseReal_software_gpa(benchmark::State& s) { parseRealLoop(s, gpas(), softwareParseReal); }
void BM_parseReal_software_wide(benchmark::State& s) { parseRealLoop(s, wides(), softwareParseReal); }
#endif
void BM_formatInteger_age(benchmark::State& s) { formatIntegerLoop(s, ages()); }
void BM_printf_d_age(benchmark::State& s) { printfIntegerLoop(s, ages()); }
void BM_formatInteger_wide(benchmark::State& s) { formatIntegerLoop(s, wideIntegers()); }
void BM_printf_d_wide(benchmark::State& s) { printfIntegerLoop(s, wideIntegers()); }
void BM_parseInteger_age(benchmark::State& s) { parseIntegerLoop(s, ages()); }
void BM_strtol_age(benchmark::State& s) { strtolLoop(s, ages()); }
void BM_parseInteger_wide(benchmark::State& s) { parseIntegerLoop(s, wideIntegers()); }
void BM_strtol_wide(benchmark::State& s) { strtolLoop(s, wideIntegers()); }

BENCHMARK(BM_formatReal_gpa);
BENCHMARK(BM_printf_2f_gpa);
BENCHMARK(BM_formatReal_wide);
BENCHMARK(BM_printf_2f_wide);
BENCHMARK(BM_parseReal_gpa);
BENCHMARK(BM_strtold_gpa);
BENCHMARK(BM_parseReal_wide);
BENCHMARK(BM_strtold_wide);
#ifdef CONVERSION_BENCH_BOTH_IMPLEMENTATIONS
// Registered under the same condition as the pairs added in main, so that no pair names a
// benchmark the build lacks.
BENCHMARK(BM_formatReal_software_gpa);
BENCHMARK(BM_formatReal_software_wide);
BENCHMARK(BM_parseReal_software_gpa);
BENCHMARK(BM_parseReal_software_wide);
#endif
BENCHMARK(BM_formatInteger_age);
BENCHMARK(BM_printf_d_age);
BENCHMARK(BM_formatInteger_wide);
BENCHMARK(BM_printf_d_wide);
BENCHMARK(BM_parseInteger_age);
BENCHMARK(BM_strtol_age);
BENCHMARK(BM_parseInteger_wide);
BENCHMARK(BM_strtol_wide);

}  // namespace

int main(int argc, char** argv)
{
    checkFormatReal(gpas(), "grade points");
    checkFormatReal(wides(), "1e-8 to 1e13");
    checkParseReal(gpas(), "grade point tokens");
    checkParseReal(wides(), "1e-8 to 1e13 tokens");
    checkIntegers(ages(), "ages");
    checkIntegers(wideIntegers(), "1 to 10 digits");
    std::vector<BenchmarkPair> pairs = {
        {"BM_formatReal_gpa", "BM_printf_2f_gpa"},   {"BM_formatReal_wide", "BM_printf_2f_wide"},
        {"BM_parseReal_gpa", "BM_strtold_gpa"},      {"BM_parseReal_wide", "BM_strtold_wide"},
        {"BM_formatInteger_age", "BM_printf_d_age"}, {"BM_formatInteger_wide", "BM_printf_d_wide"},
        {"BM_parseInteger_age", "BM_strtol_age"},    {"BM_parseInteger_wide", "BM_strtol_wide"}};
#ifdef CONVERSION_BENCH_BOTH_IMPLEMENTATIONS
    // The software arithmetic over the x87 unit.
    checkSoftware(gpas(), "grade points");
    checkSoftware(wides(), "1e-8 to 1e13");
    // Here the x87 conversion takes the place of the reference. It was itself checked against the
    // library above, so agreement with it carries over to the software side, decimal ties apart.
    pairs.insert(pairs.end(), {{"BM_formatReal_software_gpa", "BM_formatReal_gpa"},
                               {"BM_formatReal_software_wide", "BM_formatReal_wide"},
                               {"BM_parseReal_software_gpa", "BM_parseReal_gpa"},
                               {"BM_parseReal_software_wide", "BM_parseReal_wide"}});
#endif
    return runWithRatios(argc, argv, pairs);
}
