/*
 * Fills the call table with the kernel32 functions, in SystemCalls' field order.
 */
#include "platform/windows/system_calls.h"

const SystemCalls realSystemCalls = {
    CreateFileA, ReadFile, WriteFile, CloseHandle, GetFileType, GetStdHandle, ReadProcessMemory, ExitProcess,
};

SystemCalls systemCalls = realSystemCalls;
