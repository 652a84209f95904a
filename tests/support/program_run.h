#pragma once
// Runs the built program as a user would, with its standard input and output
// on pipes, files or devices, and collects what it wrote and how it ended.

#include <string>
#include <vector>

#include "support/console_text.h"

struct RunOptions {
    std::string workingDirectory;
    std::string standardInput;         // bytes fed through a pipe, then the pipe is closed
    bool closeStandardInput = false;   // start with descriptor 0 closed
    std::string standardOutputPath;    // non-empty: standard output goes to this file or device
    bool noReader = false;             // standard output is a pipe whose reader is gone before the start
    int openFileLimit = 0;             // non-zero: RLIMIT_NOFILE for the program
    long fileSizeLimit = 0;            // non-zero: RLIMIT_FSIZE for the program
    std::string programPath;           // empty: the built program; else the program to run (an installed copy)
    std::vector<std::string> arguments;    // command-line arguments after the program's name
    std::vector<std::string> environment;  // "NAME=value" entries added for the program
    int hangGuardSeconds = 0;          // non-zero: SIGALRM ends a program that runs this long
};

struct RunResult {
    std::string standardOutput;  // empty when it went to a file
    int exitCode = -1;           // -1 when the program ended by a signal
    int signal = 0;
};

RunResult runProgram(const RunOptions& options);
