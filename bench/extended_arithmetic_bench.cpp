// The cost of one operation of the software extended arithmetic against the
// x87 unit's on the same operands: add, multiply, divide, the store to a
// double and a comparison. Each result is checked against the unit's before anything is
// timed. x86-64 only.

#include <benchmark/benchmark.h>

#if defined(STUDENT_RECORDS_X87_EXTENDED)

#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "extended/software/software_extended_real.h"
#include "ratio_report.h"

namespace {

// A power of two, because the timed loops wrap their index with a mask of setSize - 1: after 1023
// comes 1024 & 1023, which is 0.
constexpr int setSize = 1024;

// Entry k of both vectors holds the same value bit for bit, so both sides of a comparison start
// from identical operands.
struct Operands {
    std::vector<extended::SoftwareExtendedReal> software;
    std::vector<long double> unit;
};

// Copies the parts into place instead of converting, so nothing is rounded: the x87 format has its
// 64-bit significand in the first eight bytes and the sign and exponent in the next two.
long double unitValue(extended::SoftwareExtendedReal value)
{
    long double x = 0;
    extended::ExtendedBits bits = value.bits();
    std::memcpy(&x, &bits.significand, sizeof bits.significand);
    std::memcpy(reinterpret_cast<unsigned char*>(&x) + sizeof bits.significand, &bits.signAndExponent,
                sizeof bits.signAndExponent);
    return x;
}

// The reverse of unitValue. It reads only those ten bytes, so the padding of the long double never
// reaches a comparison.
extended::ExtendedBits unitBits(long double x)
{
    extended::ExtendedBits bits{};
    std::memcpy(&bits.significand, &x, sizeof bits.significand);
    std::memcpy(&bits.signAndExponent, reinterpret_cast<const unsigned char*>(&x) + sizeof bits.significand,
                sizeof bits.signAndExponent);
    return bits;
}

// Values as the formatter and the parser meet them: quotients and products
// of integers, from about 1e-8 to 1e13, of either sign.
Operands makeOperands()
{
    std::mt19937_64 random(15);
    Operands operands;
    for (int k = 0; k < setSize; k++) {
        // Numerators run from -5e12 to just below 5e12 and denominators from 1 to 1e8, so a
        // quotient other than zero lies between 1e-8 and 5e12 in size.
        auto numerator = static_cast<std::int64_t>(random() % 10000000000000) - 5000000000000;
        auto denominator = static_cast<std::int64_t>(random() % 100000000) + 1;
        extended::SoftwareExtendedReal value = extended::SoftwareExtendedReal::fromInteger(numerator) /
                                               extended::SoftwareExtendedReal::fromInteger(denominator);
        operands.software.push_back(value);
        // The unit gets the bits of the software quotient, not a division of its own, so even a
        // wrong quotient would leave both sides with the same operand; checkOperations tests the
        // division separately.
        operands.unit.push_back(unitValue(value));
    }
    return operands;
}

Operands& operands()
{
    // Made on the first call, which checkOperations makes before the benchmarks run.
    static Operands made = makeOperands();
    return made;
}

void check(bool same, const char* operation)
{
    if (!same) failCheck(std::string("the software ") + operation + " differs from the x87 unit's");
}

void checkOperations()
{
    const Operands& o = operands();
    // Neighbours serve as the operand pairs, hence the stop one short of the end.
    for (int k = 0; k + 1 < setSize; k++) {
        extended::SoftwareExtendedReal a = o.software[k], b = o.software[k + 1];
        long double x = o.unit[k], y = o.unit[k + 1];
        // Bits are compared for the three arithmetic results, so a difference in the last place or
        // in the sign of zero counts.
        check((a + b).bits() == unitBits(x + y), "sum");
        check((a * b).bits() == unitBits(x * y), "product");
        check((a / b).bits() == unitBits(x / y), "quotient");
        check(a.toDouble() == static_cast<double>(x), "store to a double");
        check((a < b) == (x < y), "comparison");
    }
}

template <typename Operation>
void runSoftware(benchmark::State& state, Operation operation)
{
    // Fetched before the loop, so the access to the static object is not timed.
    const std::vector<extended::SoftwareExtendedReal>& values = operands().software;
    int k = 0;
    for (auto _ : state) {
        int next = (k + 1) & (setSize - 1);
        benchmark::DoNotOptimize(operation(values[k], values[next]));
        k = next;
    }
}

template <typename Operation>
void runUnit(benchmark::State& state, Operation operation)
{
    const std::vector<long double>& values = operands().unit;
    int k = 0;
    for (auto _ : state) {
        // The index moves as in runSoftware, so the loop's own work is alike on both sides and the
        // timings differ by the operation.
        int next = (k + 1) & (setSize - 1);
        benchmark::DoNotOptimize(operation(values[k], values[next]));
        k = next;
    }
}

void BM_softwareAdd(benchmark::State& state)
{
    runSoftware(state, [](extended::SoftwareExtendedReal a, extended::SoftwareExtendedReal b) { return a + b; });
}
void BM_x87Add(benchmark::State& state)
{
    runUnit(state, [](long double a, long double b) { return a + b; });
}
void BM_softwareMultiply(benchmark::State& state)
{
    runSoftware(state, [](extended::SoftwareExtendedReal a, extended::SoftwareExtendedReal b) { return a * b; });
}
void BM_x87Multiply(benchmark::State& state)
{
    runUnit(state, [](long double a, long double b) { return a * b; });
}
void BM_softwareDivide(benchmark::State& state)
{
    runSoftware(state, [](extended::SoftwareExtendedReal a, extended::SoftwareExtendedReal b) { return a / b; });
}
void BM_x87Divide(benchmark::State& state)
{
    runUnit(state, [](long double a, long double b) { return a / b; });
}
void BM_softwareToDouble(benchmark::State& state)
{
    // The second operand is ignored; it is there because runSoftware passes two to every
    // operation.
    runSoftware(state, [](extended::SoftwareExtendedReal a, extended::SoftwareExtendedReal) { return a.toDouble(); });
}
void BM_x87ToDouble(benchmark::State& state)
{
    runUnit(state, [](long double a, long double) { return static_cast<double>(a); });
}

void BM_softwareLess(benchmark::State& state)
{
    runSoftware(state, [](extended::SoftwareExtendedReal a, extended::SoftwareExtendedReal b) { return a < b; });
}
void BM_x87Less(benchmark::State& state)
{
    runUnit(state, [](long double a, long double b) { return a < b; });
}

BENCHMARK(BM_softwareAdd);
BENCHMARK(BM_x87Add);
BENCHMARK(BM_softwareMultiply);
BENCHMARK(BM_x87Multiply);
BENCHMARK(BM_softwareDivide);
BENCHMARK(BM_x87Divide);
BENCHMARK(BM_softwareToDouble);
BENCHMARK(BM_x87ToDouble);
BENCHMARK(BM_softwareLess);
BENCHMARK(BM_x87Less);

}  // namespace

int main(int argc, char** argv)
{
    checkOperations();
    return runWithRatios(argc, argv,
                         {{"BM_softwareAdd", "BM_x87Add"},
                          {"BM_softwareMultiply", "BM_x87Multiply"},
                          {"BM_softwareDivide", "BM_x87Divide"},
                          {"BM_softwareToDouble", "BM_x87ToDouble"},
                          {"BM_softwareLess", "BM_x87Less"}});
}

#else

// Without the x87 unit there is nothing to compare against, so the program still builds but does
// nothing.
int main() { return 0; }

#endif
