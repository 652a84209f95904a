#include "platform/process_control.h"

#include <windows.h>

#include "platform/windows/system_calls.h"

// A failed write reports its error number; no signal exists to turn off.
void turnWriteSignalsIntoErrors() {}

void exitWithCode(int code)
{
    systemCalls.exitProcess(static_cast<UINT>(code));
    ExitProcess(static_cast<UINT>(code));
}
