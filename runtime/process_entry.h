#pragma once
// The start of the process: sets up the process-wide environment and calls the
// program driver, which never returns.

using ProgramDriver = void (*)();

[[noreturn]] void processEntry(ProgramDriver driver);

extern "C" [[noreturn]] void enterWithNullFrame(ProgramDriver driver);
extern "C" [[noreturn]] void driverReturned();
