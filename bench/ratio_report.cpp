/*
 * Collects CPU times while the benchmarks run and prints one quotient per pair afterwards.
 * ReportRuns fills nanoseconds_, and printRatios looks up both names of a pair there.
 * runWithRatios keeps the order this needs: printing before the run would find the map empty.
 */
#include "ratio_report.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace {

std::string processorName()
{
    // If the file cannot be opened or has no such line, the loop ends and the fallback name is
    // returned.
    std::ifstream cpuinfo("/proc/cpuinfo");
    std::string line;
    while (std::getline(cpuinfo, line))
        if (line.rfind("model name", 0) == 0) return line.substr(line.find(':') + 2);
    return "unknown processor";
}

std::string compilerName()
{
#if defined(__clang__)
    return std::string("clang ") + __clang_version__;
#elif defined(__GNUC__)
    return std::string("g++ ") + __VERSION__;
#else
    return "unknown compiler";
#endif
}

double toNanoseconds(double value, benchmark::TimeUnit unit)
{
    switch (unit) {
    case benchmark::kSecond: return value * 1e9;
    case benchmark::kMillisecond: return value * 1e6;
    case benchmark::kMicrosecond: return value * 1e3;
    default: return value;
    }
}

}  // namespace

void RatioReporter::ReportRuns(const std::vector<Run>& reports)
{
    ConsoleReporter::ReportRuns(reports);
    // A single run gives its own figure; with repetitions the median of them
    // is kept. CPU time: on a shared machine it counts only this process.
    for (const Run& run : reports) {
        if (run.error_occurred) continue;
        // With repetitions the single runs are skipped, and only their median aggregate passes.
        bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
        bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        if (!single && !median) continue;
        // The key is the function name without arguments, so a later run of the same function
        // replaces the earlier figure.
        nanoseconds_[run.run_name.function_name] = toNanoseconds(run.GetAdjustedCPUTime(), run.time_unit);
    }
}

bool RatioReporter::printRatios() const
{
    std::printf("\nprocessor: %s\ncompiler:  %s\n", processorName().c_str(), compilerName().c_str());
    bool complete = true;
    for (const BenchmarkPair& pair : pairs_) {
        auto ours = nanoseconds_.find(pair.ours);
        auto reference = nanoseconds_.find(pair.reference);
        // A benchmark filtered out or ended by an error has no entry; its pair is skipped before
        // the division.
        if (ours == nanoseconds_.end() || reference == nanoseconds_.end()) {
            complete = false;
            continue;
        }
        std::printf("ratio %-34s / %-34s = %.3f\n", pair.ours.c_str(), pair.reference.c_str(),
                    ours->second / reference->second);
    }
    return complete;
}

int runWithRatios(int argc, char** argv, std::vector<BenchmarkPair> pairs)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter(std::move(pairs));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    reporter.printRatios();
    return 0;
}

void failCheck(const std::string& message)
{
    std::fprintf(stderr, "check failed: %s\n", message.c_str());
    std::exit(1);
}
