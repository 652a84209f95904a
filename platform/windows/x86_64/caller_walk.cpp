#include "platform/caller_walk.h"

#include <windows.h>

#include "platform/frame_walk/walk_region.h"

namespace {

// The frame register a routine's unwind data names: 0 when it has none.
unsigned frameRegisterOf(DWORD64 imageBase, const RUNTIME_FUNCTION& function)
{
    const auto* unwindInfo = reinterpret_cast<const BYTE*>(imageBase + function.UnwindData);
    return unwindInfo[3] & 0x0F;
}

}  // namespace

// The frame pointer does not lead to a frame record here (a routine with a
// large frame points it into the middle of the frame), so every step follows
// the unwind data that the compiler and the assembler emit for each routine.
// A routine without unwind data keeps nothing on the stack but the return
// address.
bool stepToCaller(CallFrame& frame)
{
    if (!insideWalkRegion(frame.stackPointer, sizeof(DWORD64))) return false;
    CONTEXT context = {};
    context.Rip = frame.instructionAddress;
    context.Rsp = frame.stackPointer;
    context.Rbp = frame.framePointer;
    DWORD64 imageBase = 0;
    PRUNTIME_FUNCTION function = RtlLookupFunctionEntry(context.Rip, &imageBase, nullptr);
    if (function == nullptr) {
        context.Rip = *reinterpret_cast<const DWORD64*>(context.Rsp);
        context.Rsp += sizeof(DWORD64);
    } else {
        if (frameRegisterOf(imageBase, *function) != 0 && !insideWalkRegion(context.Rbp, sizeof(DWORD64))) return false;
        PVOID handlerData = nullptr;
        DWORD64 establisherFrame = 0;
        RtlVirtualUnwind(UNW_FLAG_NHANDLER, imageBase, context.Rip, function, &context, &handlerData, &establisherFrame,
                         nullptr);
    }
    frame = {context.Rip, context.Rsp, context.Rbp};
    return true;
}

CallFrame callingLevel()
{
    CONTEXT context = {};
    RtlCaptureContext(&context);
    CallFrame frame = {context.Rip, context.Rsp, context.Rbp};
    if (!stepToCaller(frame)) return {0, 0, 0};
    return frame;
}
