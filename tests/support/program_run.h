#pragma once
// Runs the built program (or another program of the build) as a user would,
// with its standard input and output on pipes, files or devices, and collects
// what it wrote and how it ended. Standard error stays the test's own.

#include <string>
#include <vector>

#include "support/console_text.h"

struct RunOptions {
    std::string workingDirectory;
    std::string standardInput;             // bytes fed through a pipe, then the pipe is closed
    bool closeStandardInput = false;       // start without a standard input
    std::string standardOutputPath;        // non-empty: standard output goes to this file or device
    bool noReader = false;                 // standard output is a pipe whose reader is gone before the start
    std::string programPath;               // empty: the built program; else the program to run
    std::vector<std::string> arguments;    // command-line arguments after the program's name
    std::vector<std::string> environment;  // "NAME=value" entries added for the program
    // POSIX only (a test that sets one cannot run on windows):
    int openFileLimit = 0;        // non-zero: RLIMIT_NOFILE for the program
    long fileSizeLimit = 0;       // non-zero: RLIMIT_FSIZE for the program
    bool unlimitedStack = false;  // RLIMIT_STACK without a limit for the program
    int hangGuardSeconds = 0;     // non-zero: SIGALRM ends a program that runs this long
};

struct RunResult {
    std::string standardOutput;  // empty when it went to a file or had no reader
    int exitCode = -1;           // -1 when a signal ended it, or when it could not be started
                                 // (a POSIX child that cannot start it ends with 120 to 125)
    int signal = 0;              // POSIX: the signal that ended it
};

RunResult runProgram(const RunOptions& options);
