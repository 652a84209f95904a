#pragma once
// Runs a tool of the build machine (groff, cmake) or a script with its
// arguments, found through PATH, with standard input on /dev/null or on a
// file, and collects what it wrote.

#include <string>
#include <vector>

struct CommandResult {
    std::string standardOutput;
    std::string standardError;
    int exitCode = -1;  // -1 when it ended by a signal; 127 when it could not be started
};

// standardInputPath: the file read as standard input; empty for /dev/null.
CommandResult runCommand(const std::vector<std::string>& arguments, const std::string& standardInputPath = "");
