/*
 * Cuts the running program's path after its last separator, slash or backslash, and builds the
 * tested program's path from that folder.
 */
#include "support/windows/program_path.h"

#include <windows.h>

std::string testProgramFolder()
{
    char path[MAX_PATH] = {};
    DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder(path, length);
    return folder.substr(0, folder.find_last_of("\\/") + 1);
}

std::string studentRecordsProgram() { return testProgramFolder() + "..\\student-records.exe"; }
