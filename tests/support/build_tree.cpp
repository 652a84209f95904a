/*
 * Derives the build folder from the program's path and looks up tool paths in its CMakeCache.txt.
 */
#include "support/build_tree.h"

#include <fstream>

std::string buildDirectory()
{
    std::string program = STUDENT_RECORDS_PROGRAM;
    return program.substr(0, program.rfind('/'));
}

std::string cmakeToolOfTheBuild(const std::string& cacheKey, const std::string& name)
{
    std::ifstream cache(buildDirectory() + "/CMakeCache.txt");
    const std::string key = cacheKey + ":INTERNAL=";
    std::string line;
    while (std::getline(cache, line))
        if (line.rfind(key, 0) == 0) return line.substr(key.size());
    // Also reached when the cache cannot be opened, since getline then fails at once.
    return name;
}
