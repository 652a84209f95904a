#pragma once
// The build folder of the program under test, and the CMake tools that
// configured it.

#include <string>

std::string buildDirectory();

// A command of the CMake that configured the build, from its cache
// (CMAKE_COMMAND, CMAKE_CPACK_COMMAND); the bare name, found through PATH,
// when the cache lacks it.
std::string cmakeToolOfTheBuild(const std::string& cacheKey, const std::string& name);
