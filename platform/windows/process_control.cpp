#include "platform/process_control.h"

#include <windows.h>

// A failed write reports its error number; no signal exists to turn off.
void turnWriteSignalsIntoErrors() {}

void exitWithCode(int code)
{
    ExitProcess(static_cast<UINT>(code));
}
