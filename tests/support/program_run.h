#pragma once
// Runs the built program as a user would, with its standard input and output
// on pipes, files or devices, and collects what it wrote and how it ended.

#include <string>
#include <vector>

struct RunOptions {
    std::string workingDirectory;
    std::string standardInput;         // bytes fed through a pipe, then the pipe is closed
    bool closeStandardInput = false;   // start with descriptor 0 closed
    std::string standardOutputPath;    // non-empty: standard output goes to this file or device
    bool closeReaderAfter = false;     // the reader of standard output goes away after readerBytes
    int readerBytes = 0;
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

// The console text of the dialogue up to the empty line after the file names,
// as it looks when standard input is not a terminal (nothing echoes the names).
std::string dialogueOverPipes(const std::string& inputName, const std::string& outputName);

// Splits the report "Runtime error N at $XXXXXXXX" and its lines off the end of
// a console text. Returns false when the text does not end in a report.
struct StopReport {
    unsigned number = 0;
    std::string errorAddress;             // eight hex digits
    std::string repeatedAddress;          // from the second line
    std::vector<std::string> callerAddresses;  // innermost first, as long as the chain is
    int callerCount = 0;                       // callerAddresses.size()
    std::string textBefore;               // everything before "Runtime error "
};
bool parseStopReport(const std::string& console, StopReport& report);
