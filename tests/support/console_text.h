#pragma once
// What the program shows on a console that is not a terminal: the dialogue,
// and the stop report at the end.

#include <string>
#include <vector>

// The console text of the dialogue up to the empty line after the file names,
// as it looks when standard input is not a terminal (nothing echoes the names).
std::string dialogueOverPipes(const std::string& inputName, const std::string& outputName);

// Splits the report "Runtime error N at $XXXXXXXX" and its lines off the end of
// a console text. Returns false when the text does not end in a report.
struct StopReport {
    unsigned number = 0;
    std::string errorAddress;                  // eight hex digits
    std::string repeatedAddress;               // from the second line
    std::vector<std::string> callerAddresses;  // innermost first, as long as the chain is
    int callerCount = 0;                       // callerAddresses.size()
    std::string textBefore;                    // everything before "Runtime error "
};
bool parseStopReport(const std::string& console, StopReport& report);
