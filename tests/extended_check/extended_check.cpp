// The software extended arithmetic held against the x87 unit: every
// operation on random and edge operands through both, comparing all 80 bits
// (64 for a double, the integer of a cut) and the exception flags. Prints the
// first mismatches of each operation, the count of cases, and how often each
// family of edge operands was drawn; fails on any mismatch and on a family
// never drawn.
//
//   extended_check [cases per operation] [seed]
//   extended_check --faults [cases] [seed]
//
// With --faults it breaks the rounding on purpose, in copies of the software
// results made here, and fails unless each broken rounding is caught: that
// shows that the operands reach the cases that decide a rounding. The faults:
// ties of a multiplication rounded away from zero instead of to even, and the
// tininess of a product judged before rounding instead of after.
//
// ctest runs both with a fixed seed and a count that takes well under a
// minute (tests/CMakeLists.txt); longer runs take the count as the argument.

#if defined(STUDENT_RECORDS_X87_EXTENDED)

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "extended/wide_integer.h"
#include "extended/software/software_extended_real.h"
#include "support/x87_reference.h"

namespace {

using namespace extended;
using namespace extended::software;

// A splitmix generator, enough for drawing operands.
struct Random {
    std::uint64_t state;

    std::uint64_t next()
    {
        state += 0x9E3779B97F4A7C15;
        std::uint64_t z = state;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
        return z ^ (z >> 31);
    }

    std::uint32_t below(std::uint32_t n) { return static_cast<std::uint32_t>(next() % n); }
    bool coin() { return (next() & 1) != 0; }
};

constexpr std::int32_t bias = extended::extendedExponentBias;

extended::ExtendedBits fieldsOf(bool sign, std::int32_t exponent, std::uint64_t significand)
{
    return {static_cast<std::uint16_t>((sign ? 0x8000 : 0) | (exponent & 0x7FFF)), significand};
}

// Significands that rounding cares about: random, few bits, long runs of
// ones or zeros, halves at the bottom.
std::uint64_t drawSignificand(Random& random)
{
    switch (random.below(8)) {
    case 0: return random.next() & (random.next() | random.next());          // sparse
    case 1: return ~(std::uint64_t{0}) << random.below(64);                  // ones then zeros
    case 2: return ~(std::uint64_t{0}) >> random.below(64);                  // zeros then ones
    case 3: return (random.next() >> random.below(64)) << random.below(64);  // short integer, moved
    case 4: return (random.next() | 1) << (64 - 1 - random.below(40)) >> 0;  // low halves
    default: return random.next();
    }
}

std::uint64_t normalSignificand(Random& random) { return drawSignificand(random) | extended::extendedIntegerBit; }

// Exponents across the range, crowded at its ends and around the double's.
std::int32_t drawExponent(Random& random)
{
    switch (random.below(8)) {
    case 0: return 1 + static_cast<std::int32_t>(random.below(80));                  // just above denormals
    case 1: return 0x7FFE - static_cast<std::int32_t>(random.below(80));             // largest
    case 2: return bias - 1022 - 64 + static_cast<std::int32_t>(random.below(140));  // double's smallest
    case 3: return bias + 1024 - 20 + static_cast<std::int32_t>(random.below(40));   // double's largest
    case 4: return bias - 70 + static_cast<std::int32_t>(random.below(140));         // around 1
    default: return 1 + static_cast<std::int32_t>(random.below(0x7FFE));
    }
}

// Values the program meets and edges of every class, counted by family.
constexpr int specialFamilies = 14;
const char* const familyNames[specialFamilies] = {
    "zero",          "denormal",    "pseudo-denormal", "infinity",          "quiet NaN",
    "signaling NaN", "default NaN", "pseudo-NaN/inf",  "unnormal",          "integer near 2^63/2^64",
    "power of ten",  "integer",     "range end",       "smallest denormals"};
std::uint64_t familyDraws[specialFamilies] = {};

extended::ExtendedBits drawSpecial(Random& random)
{
    bool sign = random.coin();
    std::uint32_t family = random.below(specialFamilies);
    familyDraws[family]++;
    switch (family) {
    case 0: return fieldsOf(sign, 0, 0);                                                          // zero
    case 1: return fieldsOf(sign, 0, drawSignificand(random) >> 1);                               // denormal
    case 2: return fieldsOf(sign, 0, normalSignificand(random));                                  // pseudo-denormal
    case 3: return fieldsOf(sign, 0x7FFF, extended::extendedIntegerBit);                          // infinity
    case 4: return fieldsOf(sign, 0x7FFF, normalSignificand(random) | (std::uint64_t{1} << 62));  // quiet NaN
    case 5: {                                                                                     // signaling NaN
        std::uint64_t payload = drawSignificand(random) & ~(std::uint64_t{3} << 62);
        return fieldsOf(sign, 0x7FFF, extended::extendedIntegerBit | (payload == 0 ? 1 : payload));
    }
    case 6: return extended::ExtendedBits::defaultNaN();
    case 7: return fieldsOf(sign, 0x7FFF, drawSignificand(random) >> 1);                // pseudo-NaN or -infinity
    case 8: return fieldsOf(sign, drawExponent(random), drawSignificand(random) >> 1);  // unnormal
    case 9: {                                                                           // integer near 2^63 or 2^64
        std::int32_t exponent = bias + 62 + static_cast<std::int32_t>(random.below(3));
        std::uint64_t significand =
            random.coin() ? ~std::uint64_t{0} - random.below(4) : extended::extendedIntegerBit + random.below(4);
        return fieldsOf(sign, exponent, significand);
    }
    case 10: {  // a power of ten
        extended::SoftwareExtendedReal power = extended::SoftwareExtendedReal::fromInteger(1);
        extended::SoftwareExtendedReal ten = extended::SoftwareExtendedReal::fromInteger(10);
        std::uint32_t count = random.below(60);
        bool down = random.coin();
        for (std::uint32_t k = 0; k < count; k++) power = down ? power / ten : power * ten;
        return (sign ? -power : power).bits();
    }
    case 11: return extendedFromInteger(static_cast<std::int64_t>(random.next() >> random.below(64)));
    case 12:
        return fieldsOf(sign, random.coin() ? 1 : 0x7FFE,
                        random.coin() ? extended::extendedIntegerBit : ~std::uint64_t{0});
    default: return fieldsOf(sign, 0, random.below(16));  // smallest denormals
    }
}

extended::ExtendedBits drawOperand(Random& random)
{
    if (random.below(4) == 0) return drawSpecial(random);
    return fieldsOf(random.coin(), drawExponent(random), normalSignificand(random));
}

// A second operand near the first, so that sums cancel, carry and tie at
// bit 64, and products and quotients come close to the ends of the range.
extended::ExtendedBits drawPartner(Random& random, extended::ExtendedBits a)
{
    switch (random.below(6)) {
    case 0: {
        std::int32_t exponent = (a.signAndExponent & 0x7FFF) - static_cast<std::int32_t>(random.below(70)) +
                                static_cast<std::int32_t>(random.below(4));
        if (exponent < 0) exponent = 0;
        if (exponent > 0x7FFE) exponent = 0x7FFE;
        std::uint64_t significand = exponent == 0 ? drawSignificand(random) >> 1 : normalSignificand(random);
        return fieldsOf(random.coin(), exponent, significand);
    }
    case 1: {
        extended::ExtendedBits b = a;
        b.signAndExponent ^= static_cast<std::uint16_t>(random.coin() ? 0x8000 : 0);
        b.significand += random.below(5) - 2;
        return b;
    }
    case 2: {  // exponents summing to about the bias: products near the ends
        std::int32_t exponent =
            2 * bias - (a.signAndExponent & 0x7FFF) + static_cast<std::int32_t>(random.below(140)) - 70;
        std::int32_t spread = random.coin() ? 16383 : -16383;
        exponent += spread;
        if (exponent < 1 || exponent > 0x7FFE) exponent = 1 + static_cast<std::int32_t>(random.below(0x7FFE));
        return fieldsOf(random.coin(), exponent, normalSignificand(random));
    }
    case 3: {  // a x b or a / b right at an end of the range, where rounding decides
        static constexpr extended::ExtendedBits targets[] = {{1, extended::extendedIntegerBit},
                                                             {0x7FFE, ~std::uint64_t{0}},
                                                             {1, ~std::uint64_t{0}},
                                                             {0, ~std::uint64_t{0} >> 1}};
        extended::ExtendedBits target = targets[random.below(4)];
        ExtendedFlags flags = 0;
        extended::ExtendedBits b = random.coin() ? divideExtended(target, a, flags) : divideExtended(a, target, flags);
        b.significand += random.below(7) - 3;
        return b;
    }
    default: return drawOperand(random);
    }
}

struct Tally {
    const char* name;
    std::uint64_t cases = 0;
    std::uint64_t mismatches = 0;
};

constexpr std::uint64_t shownMismatches = 8;

void showBits(const char* label, extended::ExtendedBits bits)
{
    std::printf(" %s=%04X:%016" PRIX64, label, bits.signAndExponent, bits.significand);
}

bool record(Tally& tally, bool same)
{
    tally.cases++;
    if (same) return false;
    tally.mismatches++;
    if (tally.mismatches > shownMismatches) return false;
    std::printf("%s:", tally.name);
    return true;
}

using SoftwareBinary = extended::ExtendedBits (*)(extended::ExtendedBits, extended::ExtendedBits, ExtendedFlags&);
using ReferenceBinary = x87Reference::Result (*)(extended::ExtendedBits, extended::ExtendedBits);
// The test that lets an operator compute in line, trusting that the
// operands raise nothing unmasked: the unit must agree.
using CannotStop = bool (*)(extended::ExtendedBits, extended::ExtendedBits);

bool raisesUnmasked(std::uint8_t flags) { return (flags & unmaskedExtendedFlags) != 0; }

void checkBinary(Tally& tally, SoftwareBinary software, ReferenceBinary reference, extended::ExtendedBits a,
                 extended::ExtendedBits b, CannotStop cannotStop = nullptr)
{
    ExtendedFlags flags = 0;
    extended::ExtendedBits ours = software(a, b, flags);
    x87Reference::Result theirs = reference(a, b);
    bool trusted = cannotStop != nullptr && cannotStop(a, b);
    if (!record(tally, ours == theirs.bits && x87Reference::asTheUnitReports(flags) == theirs.flags &&
                           !(trusted && raisesUnmasked(theirs.flags))))
        return;
    if (trusted) std::printf(" (taken as unable to raise)");
    showBits("a", a);
    showBits("b", b);
    showBits("software", ours);
    std::printf(" flags %02X", flags);
    showBits("x87", theirs.bits);
    std::printf(" flags %02X\n", theirs.flags);
}

void checkCompare(Tally& tally, extended::ExtendedBits a, extended::ExtendedBits b, bool ordered)
{
    ExtendedFlags flags = 0;
    ExtendedOrder order = compareExtended(a, b, ordered ? ComparisonKind::ordered : ComparisonKind::equality, flags);
    x87Reference::CompareResult theirs = x87Reference::compare(a, b, ordered);
    bool same = (order == ExtendedOrder::less) == theirs.less && (order == ExtendedOrder::equal) == theirs.equal &&
                (order == ExtendedOrder::unordered) == theirs.unordered &&
                x87Reference::asTheUnitReports(flags) == theirs.flags;
    if (!record(tally, same)) return;
    showBits("a", a);
    showBits("b", b);
    std::printf(" software order %d flags %02X, x87 less %d equal %d unordered %d flags %02X\n",
                static_cast<int>(order), flags, theirs.less, theirs.equal, theirs.unordered, theirs.flags);
}

void checkUnary(Tally& tally, extended::ExtendedBits (*software)(extended::ExtendedBits, ExtendedFlags&),
                x87Reference::Result (*reference)(extended::ExtendedBits), extended::ExtendedBits a)
{
    ExtendedFlags flags = 0;
    extended::ExtendedBits ours = software(a, flags);
    x87Reference::Result theirs = reference(a);
    if (!record(tally, ours == theirs.bits && x87Reference::asTheUnitReports(flags) == theirs.flags)) return;
    showBits("a", a);
    showBits("software", ours);
    std::printf(" flags %02X", flags);
    showBits("x87", theirs.bits);
    std::printf(" flags %02X\n", theirs.flags);
}

void checkToDouble(Tally& tally, extended::ExtendedBits a)
{
    ExtendedFlags flags = 0;
    std::uint64_t ours = doubleBitsFromExtended(a, flags);
    x87Reference::DoubleResult theirs = x87Reference::toDouble(a);
    if (!record(tally, ours == theirs.bits && x87Reference::asTheUnitReports(flags) == theirs.flags)) return;
    showBits("a", a);
    std::printf(" software %016" PRIX64 " flags %02X, x87 %016" PRIX64 " flags %02X\n", ours, flags, theirs.bits,
                theirs.flags);
}

void checkFromDouble(Tally& tally, std::uint64_t doubleBits)
{
    ExtendedFlags flags = 0;
    extended::ExtendedBits ours = extendedFromDoubleBits(doubleBits, flags);
    x87Reference::Result theirs = x87Reference::fromDouble(doubleBits);
    if (!record(tally, ours == theirs.bits && x87Reference::asTheUnitReports(flags) == theirs.flags)) return;
    std::printf(" double %016" PRIX64, doubleBits);
    showBits("software", ours);
    std::printf(" flags %02X", flags);
    showBits("x87", theirs.bits);
    std::printf(" flags %02X\n", theirs.flags);
}

void checkFromInteger(Tally& tally, std::int64_t integer)
{
    extended::ExtendedBits ours = extendedFromInteger(integer);
    x87Reference::Result theirs = x87Reference::fromInteger(integer);
    if (!record(tally, ours == theirs.bits && theirs.flags == 0)) return;
    std::printf(" integer %" PRId64, integer);
    showBits("software", ours);
    showBits("x87", theirs.bits);
    std::printf(" flags %02X\n", theirs.flags);
}

// The cut is defined below 2^63 in magnitude; beyond, both give the integer
// indefinite and are compared too.
void checkCutSmall(Tally& tally, extended::ExtendedBits a)
{
    ExtendedFlags flags = 0;
    ExtendedCut ours = cutSmallBits(a, flags);
    x87Reference::CutResult theirs = x87Reference::cutSmall(a);
    bool trusted = cutCannotStop(a);
    if (!record(tally, ours.value == theirs.value && ours.integer == theirs.integer &&
                           x87Reference::asTheUnitReports(flags) == theirs.flags &&
                           !(trusted && raisesUnmasked(theirs.flags))))
        return;
    if (trusted) std::printf(" (taken as unable to raise)");
    showBits("a", a);
    showBits("software", ours.value);
    std::printf(" %" PRId64 " flags %02X", ours.integer, flags);
    showBits("x87", theirs.value);
    std::printf(" %" PRId64 " flags %02X\n", theirs.integer, theirs.flags);
}

// ---------------------------------------------------------------------------
// The deliberate faults: each takes the software result of a multiplication
// and breaks it as a wrong rounding would, where the operands make that
// rounding decide. A run that never reaches those operands leaves the broken
// results equal to the unit's, and the fault goes unseen.

using Product = WideInteger;

struct ExactProduct {
    bool normalOperands;
    std::uint64_t kept;     // the 64 highest bits of the exact significand product
    std::uint64_t dropped;  // the bits below them, left-aligned
    std::int32_t exponent;  // the biased exponent of the unrounded product
};

ExactProduct exactProduct(extended::ExtendedBits a, extended::ExtendedBits b)
{
    ExactProduct p{};
    p.normalOperands = a.isZeroOrNormal() && b.isZeroOrNormal() && !a.isZero() && !b.isZero();
    if (!p.normalOperands) return p;
    Product product = static_cast<Product>(a.significand) * b.significand;
    bool topBit = (product >> 127) != 0;
    if (!topBit) product <<= 1;
    p.kept = static_cast<std::uint64_t>(product >> 64);
    p.dropped = static_cast<std::uint64_t>(product);
    p.exponent = a.biasedExponent() + b.biasedExponent() - bias + (topBit ? 1 : 0);
    return p;
}

// Ties away from zero: an exact tie that went to the even significand below
// goes up instead.
extended::ExtendedBits tiesAwayFromZero(extended::ExtendedBits a, extended::ExtendedBits b,
                                        extended::ExtendedBits result)
{
    ExactProduct p = exactProduct(a, b);
    bool tie = p.normalOperands && p.dropped == (std::uint64_t{1} << 63);
    if (tie && result.isZeroOrNormal() && result.significand == p.kept && (p.kept & 1) == 0) result.significand++;
    return result;
}

// Tininess before rounding: an inexact product below the smallest normal
// that rounded up to it counts as an underflow.
ExtendedFlags tininessBeforeRounding(extended::ExtendedBits a, extended::ExtendedBits b, extended::ExtendedBits result,
                                     ExtendedFlags flags)
{
    ExactProduct p = exactProduct(a, b);
    bool smallestNormal = result.magnitude() == extended::ExtendedBits{1, extended::extendedIntegerBit};
    if (p.normalOperands && p.exponent < 1 && smallestNormal && (flags & precisionFlag) != 0) flags |= underflowFlag;
    return flags;
}

struct FaultTally {
    const char* name;
    std::uint64_t caught = 0;
};

// Every multiplication of the run, through both faults.
void checkFaults(FaultTally (&tallies)[2], extended::ExtendedBits a, extended::ExtendedBits b)
{
    ExtendedFlags flags = 0;
    extended::ExtendedBits ours = multiplyExtended(a, b, flags);
    x87Reference::Result theirs = x87Reference::multiply(a, b);
    if (tiesAwayFromZero(a, b, ours) != theirs.bits) tallies[0].caught++;
    if (x87Reference::asTheUnitReports(tininessBeforeRounding(a, b, ours, flags)) != theirs.flags) tallies[1].caught++;
}

int runFaults(std::uint64_t count, Random& random)
{
    FaultTally tallies[2] = {{"multiply, ties away from zero"}, {"multiply, tininess before rounding"}};
    for (std::uint64_t n = 0; n < count; n++) {
        extended::ExtendedBits a = drawOperand(random);
        checkFaults(tallies, a, drawPartner(random, a));
    }
    bool allCaught = true;
    for (const FaultTally& tally : tallies) {
        std::printf("%-36s %10" PRIu64 " mismatches in %" PRIu64 " cases%s\n", tally.name, tally.caught, count,
                    tally.caught == 0 ? ": NOT CAUGHT" : "");
        allCaught = allCaught && tally.caught != 0;
    }
    return allCaught ? 0 : 1;
}

std::uint64_t drawDoubleBits(Random& random)
{
    std::uint64_t sign = random.coin() ? std::uint64_t{1} << 63 : 0;
    switch (random.below(6)) {
    case 0: return sign | (random.next() >> 12 >> random.below(52));                                 // denormal or zero
    case 1: return sign | (std::uint64_t{0x7FF} << 52) | (random.next() >> 12 >> random.below(53));  // infinity or NaN
    default: return random.next();
    }
}

std::int64_t drawInteger(Random& random)
{
    std::uint64_t magnitude = random.next() >> random.below(64);
    if (random.below(8) == 0) magnitude = (std::uint64_t{1} << 63) - random.below(3);
    return random.coin() ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
}

// Operands of the cut: mostly below 2^63, where it is defined.
extended::ExtendedBits drawCutOperand(Random& random)
{
    if (random.below(8) == 0) return drawOperand(random);
    std::int32_t exponent = bias - 3 + static_cast<std::int32_t>(random.below(66));
    if (random.below(8) == 0) exponent = static_cast<std::int32_t>(random.below(bias));
    return fieldsOf(random.coin(), exponent, normalSignificand(random));
}

}  // namespace

int main(int argc, char** argv)
{
    bool faults = argc > 1 && std::strcmp(argv[1], "--faults") == 0;
    int first = faults ? 2 : 1;
    std::uint64_t count = argc > first ? std::strtoull(argv[first], nullptr, 10) : 1000000;
    std::uint64_t seed = argc > first + 1 ? std::strtoull(argv[first + 1], nullptr, 10) : 1;
    Random random{seed};
    if (!x87Reference::reportsDenormalOperand())
        std::puts("this x87 unit reports no denormal operand: that flag is left out of the comparison");
    if (faults) return runFaults(count, random);
    Tally tallies[] = {{"add"},       {"subtract"},    {"multiply"},     {"divide"}, {"compare <"}, {"compare =="},
                       {"to double"}, {"from double"}, {"from integer"}, {"trunc"},  {"frac"},      {"cut small"}};
    for (std::uint64_t n = 0; n < count; n++) {
        extended::ExtendedBits a = drawOperand(random);
        extended::ExtendedBits b = drawPartner(random, a);
        checkBinary(tallies[0], addExtended, x87Reference::add, a, b, sumCannotStop);
        checkBinary(tallies[1], subtractExtended, x87Reference::subtract, a, b, sumCannotStop);
        checkBinary(tallies[2], multiplyExtended, x87Reference::multiply, a, b, productCannotStop);
        checkBinary(tallies[3], divideExtended, x87Reference::divide, a, b, quotientCannotStop);
        checkCompare(tallies[4], a, b, true);
        checkCompare(tallies[5], a, random.below(4) == 0 ? a : b, false);
        checkToDouble(tallies[6], a);
        checkFromDouble(tallies[7], drawDoubleBits(random));
        checkFromInteger(tallies[8], drawInteger(random));
        checkUnary(tallies[9], truncExtendedBits, x87Reference::trunc, drawCutOperand(random));
        checkUnary(tallies[10], fracExtendedBits, x87Reference::frac, drawCutOperand(random));
        checkCutSmall(tallies[11], drawCutOperand(random));
    }
    std::uint64_t cases = 0;
    std::uint64_t mismatches = 0;
    for (const Tally& tally : tallies) {
        std::printf("%-13s %12" PRIu64 " cases %10" PRIu64 " mismatches\n", tally.name, tally.cases, tally.mismatches);
        cases += tally.cases;
        mismatches += tally.mismatches;
    }
    std::printf("total         %12" PRIu64 " cases %10" PRIu64 " mismatches\n", cases, mismatches);
    bool everyFamily = true;
    for (int family = 0; family < specialFamilies; family++) {
        std::printf("edge family %-22s %10" PRIu64 " operands drawn\n", familyNames[family], familyDraws[family]);
        everyFamily = everyFamily && familyDraws[family] != 0;
    }
    if (!everyFamily) std::printf("an edge family was never drawn: run more cases\n");
    return mismatches == 0 && everyFamily ? 0 : 1;
}

#else

#include <cstdio>

int main()
{
    std::puts("extended_check needs the x87 unit of an x86-64 processor");
    return 0;
}

#endif
