/*
 * Reads and edits the x86-64 registers in an exception's context record; the edits take effect
 * when the thread resumes from it.
 */
#include "platform/windows/machine_context.h"

#include "platform/x86/exception_flags.h"

CallFrame faultingLevel(const CONTEXT& context) { return {context.Rip, context.Rsp, context.Rbp}; }

void setResumePoint(CONTEXT& context, std::uintptr_t instructionAddress, std::uintptr_t stackPointer)
{
    context.Rip = instructionAddress;
    context.Rsp = stackPointer;
}

void clearFloatingPointExceptions(CONTEXT& context)
{
    context.FltSave.StatusWord = withoutX87Exceptions(context.FltSave.StatusWord);
    // The record holds MXCSR twice, so both copies are cleared alike.
    context.FltSave.MxCsr = withoutSseExceptions(context.FltSave.MxCsr);
    context.MxCsr = withoutSseExceptions(context.MxCsr);
}
