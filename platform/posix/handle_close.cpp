#include "platform/handle_close.h"

#include "platform/posix/system_calls.h"

// A close is never retried: the descriptor is gone whatever close says.
void closeHandle(PlatformHandle handle) { systemCalls.close(handle); }
