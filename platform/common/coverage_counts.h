#pragma once
// The coverage build's counts (clang's source-based coverage): a process
// writes them at its normal end, which the program's own exit (_exit) and an
// end by a signal skip. Those ends write them first; in every other build
// this does nothing.

void writeCoverageCounts();
