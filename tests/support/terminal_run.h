#pragma once
// Runs the built program on a pseudo-terminal of its own, types each answer
// only once the text it waits for has appeared, and collects the screen.
// The terminal echoes what is typed and passes output bytes unchanged.

#include <string>
#include <vector>

struct TerminalStep {
    std::string waitFor;  // typed only once this text has appeared on the screen
    std::string type;
    int signal = 0;  // non-zero: this signal is sent to the program instead
};

struct TerminalResult {
    std::string screen;
    int exitCode = -1;
    int signal = 0;
    bool timedOut = false;  // a text waited for never appeared
};

// nonBlockingInput: the program starts with its terminal set non-blocking, as
// some shells and process managers leave it.
TerminalResult runOnTerminal(const std::string& workingDirectory, const std::vector<TerminalStep>& steps,
                             bool nonBlockingInput = false);
