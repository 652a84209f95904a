#pragma once
// The table of run-time errors, doc/data/run-time-errors.tsv: a line naming
// the columns, then a row per error number (number, meaning, typical cause,
// the code's name of it, the errno values and the Windows numbers that lead to
// it, each list joined with ", " and "-" for none), tab-separated. The manual
// page's exit status list and doc/run-time-errors.md are made from it.

#include <string>
#include <vector>

struct RunTimeErrorRow {
    int number;
    std::string meaning;
    std::string cause;
    std::string name;
    std::vector<std::string> errnoNames;
    std::vector<std::string> windowsNumbers;
};

// The rows in the order of the file; empty when it cannot be read.
std::vector<RunTimeErrorRow> runTimeErrorTable();

// The exit code of a stop with the number: the number modulo 256, 255 where
// that is 0.
int exitCodeOfErrorNumber(int number);
