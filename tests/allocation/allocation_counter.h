#pragma once
// Counts the calls of the C library's allocator (malloc, calloc, realloc and
// the aligned ones) made once counting has begun. The counter stands in front
// of the library's own allocator, which still does the work.

struct AllocationCount {
    long calls;
    long bytes;
};

void beginCountingAllocations();
void endCountingAllocations();
AllocationCount countedAllocations();
