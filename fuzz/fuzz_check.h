#pragma once
// A failed check ends the fuzz run with a message; libFuzzer keeps the input.

#include <cstdio>
#include <cstdlib>

[[noreturn]] inline void fuzzCheckFailed(const char* condition, const char* file, int line)
{
    std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, condition);
    std::abort();
}

#define REQUIRE(condition)                                                 \
    do {                                                                   \
        if (!(condition)) fuzzCheckFailed(#condition, __FILE__, __LINE__); \
    } while (0)
