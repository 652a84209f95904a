#pragma once
// Runs a Windows program as a user would from a command line, with its
// standard input and output on pipes, and collects what it wrote and how it
// ended.

#include <string>
#include <vector>

struct PipeRun {
    std::string program;           // path of the .exe
    std::string workingDirectory;  // empty: the test's own
    std::string standardInput;     // fed through a pipe, then the pipe is closed
    bool readerGone = false;       // standard output is a pipe whose reader has gone before the start
    std::string arguments;         // the command line after the program's name
    std::vector<std::string> environment = {};  // "NAME=value" entries added for the program
};

struct PipeRunResult {
    std::string standardOutput;
    unsigned long exitCode = 0xFFFFFFFF;  // 0xFFFFFFFF when the program could not be started
};

PipeRunResult runOnPipes(const PipeRun& run);
