#pragma once
// The coverage build's counts (clang's source-based coverage): a process
// writes them at its normal end, which the program's own exit (_exit) and an
// end by a signal skip. Those ends write them first. Only the coverage build
// links the library that defines writeCoverageCounts (platform/coverage/,
// added to every program there): in every other build the name stays
// unresolved, null, and nothing is written.

[[gnu::weak]] void writeCoverageCounts();

inline void writeCoverageCountsIfMeasured()
{
    if (writeCoverageCounts != nullptr) writeCoverageCounts();
}
