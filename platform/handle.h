#pragma once
// A platform handle is a file descriptor; noHandle marks a stream without one.

using PlatformHandle = int;
constexpr PlatformHandle noHandle = -1;

enum class StandardHandle { input, output, error };
