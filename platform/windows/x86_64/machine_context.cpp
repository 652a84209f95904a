#include "platform/windows/machine_context.h"

namespace {

// x87 status word: the six exception flags, stack fault, error summary, busy.
constexpr WORD x87ExceptionBits = 0x80FF;
// MXCSR: the six exception flags.
constexpr DWORD mxcsrExceptionFlags = 0x3F;

}  // namespace

CallFrame faultingLevel(const CONTEXT& context) { return {context.Rip, context.Rsp, context.Rbp}; }

void setResumePoint(CONTEXT& context, std::uintptr_t instructionAddress, std::uintptr_t stackPointer)
{
    context.Rip = instructionAddress;
    context.Rsp = stackPointer;
}

void clearFloatingPointExceptions(CONTEXT& context)
{
    context.FltSave.StatusWord = static_cast<WORD>(context.FltSave.StatusWord & ~x87ExceptionBits);
    context.FltSave.MxCsr &= ~mxcsrExceptionFlags;
    context.MxCsr &= ~mxcsrExceptionFlags;
}
