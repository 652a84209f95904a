#include "platform/caller_walk.h"

// Two levels up from the level in this routine: the routine that called this,
// then its caller.
CallFrame callerOfCaller()
{
    CallFrame frame = callingLevel();
    for (int level = 0; level < 2; level++)
        if (!stepToCaller(frame)) return {0, 0, 0};
    return frame;
}
