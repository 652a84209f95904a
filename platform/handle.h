#pragma once
// A platform handle: a file descriptor on POSIX, a kernel handle on Windows.
// noHandle marks a stream without one (and is what a failed open gives on
// both platforms).

#include <cstdint>

using PlatformHandle = std::intptr_t;
constexpr PlatformHandle noHandle = -1;

enum class StandardHandle { input, output, error };
