#pragma once
// Files that the build puts beside the test programs (the programs under
// test, the example), found from the running test program's own place.

#include <string>

// The folder of the running test program, with a '\' at its end.
std::string testProgramFolder();

// The program that is tested: student-records.exe, one folder up.
std::string studentRecordsProgram();
