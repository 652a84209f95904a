#pragma once
// A console reporter that also keeps each benchmark's time per iteration and,
// once every benchmark has run, prints the ratio of each pair: the project's
// operation over the reference it is measured against, in the same run.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

struct BenchmarkPair {
    std::string ours;
    std::string reference;
};

class RatioReporter : public benchmark::ConsoleReporter {
public:
    explicit RatioReporter(std::vector<BenchmarkPair> pairs) : pairs_(std::move(pairs)) {}

    void ReportRuns(const std::vector<Run>& reports) override;

    // Prints the machine, the compiler and one line per pair; false when a
    // pair lacks one of its two figures.
    bool printRatios() const;

private:
    std::vector<BenchmarkPair> pairs_;
    std::map<std::string, double> nanoseconds_;  // CPU time per iteration
};

// Runs the benchmarks given on the command line and prints the ratios; the
// exit code is 1 when a check or a benchmark failed.
int runWithRatios(int argc, char** argv, std::vector<BenchmarkPair> pairs);

// A failed check before timing: the message goes to standard error and the
// process ends with exit code 1, so no figure is printed for wrong output.
[[noreturn]] void failCheck(const std::string& message);
