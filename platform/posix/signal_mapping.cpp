/*
 * Translates a signal and its si_code into an exception code, and works out which addresses count
 * as stack growth. The functions keep no state: the caller measures the region once, tests a fault
 * address against it and passes the answer in as faultInStack.
 */
#include "platform/posix/signal_mapping.h"

#include <csignal>

namespace {

ExceptionCode floatingPointCode(int signalCode)
{
    switch (signalCode) {
    case FPE_FLTOVF: return floatOverflow;
    case FPE_FLTDIV: return floatDivideByZero;
    case FPE_INTDIV: return integerDivideByZero;
    case FPE_FLTINV: return floatInvalidOperation;
    case FPE_FLTUND: return floatUnderflow;
    case FPE_FLTRES: return floatInexactResult;
    case FPE_INTOVF: return integerOverflow;
    default: return unrecognisedException;
    }
}

ExceptionCode illegalInstructionCode(int signalCode)
{
    if (signalCode == ILL_PRVOPC) return privilegedInstruction;
    return illegalInstruction;
}

// A misaligned access (which aarch64 can fault on), an address past the end
// of a mapped file, or a hardware error of the mapped object: memory faults
// like SIGSEGV's. A machine-check error is none.
ExceptionCode busErrorCode(int signalCode)
{
    switch (signalCode) {
    case BUS_ADRALN:
    case BUS_ADRERR:
    case BUS_OBJERR: return accessViolation;
    default: return unrecognisedException;
    }
}

}  // namespace

// On Linux kill gives SI_USER, which is 0, and sigqueue a negative code, so zero must count as
// sent.
bool raisedByProcessor(int signalCode) { return signalCode > 0; }

ExceptionCode exceptionCodeOfSignal(int signalNumber, int signalCode, bool faultInStack)
{
    switch (signalNumber) {
    case SIGFPE: return floatingPointCode(signalCode);
    case SIGSEGV: return faultInStack ? stackOverflow : accessViolation;
    case SIGILL: return illegalInstructionCode(signalCode);
    case SIGBUS: return busErrorCode(signalCode);
    default: return unrecognisedException;
    }
}

StackRegion stackGrowthRegion(std::uintptr_t top, std::uintptr_t sizeLimit)
{
    // Capped first so that adding the guard gap below cannot overflow.
    if (sizeLimit > largestStackLimit) sizeLimit = largestStackLimit;
    std::uintptr_t reach = sizeLimit + stackGuardGap;
    // Clamped because unsigned subtraction would wrap for a low top. With an 8 MiB limit, reach is
    // 0x900000, so a top of 0x7FFF00000000 gives a lowest of 0x7FFEFF700000.
    std::uintptr_t lowest = top > reach ? top - reach : 0;
    if (lowest < lowestMappableAddress) lowest = lowestMappableAddress;
    return {lowest, top};
}

bool insideStackRegion(std::uintptr_t address, StackRegion region)
{
    // The top itself is outside the region.
    return address >= region.lowest && address < region.top;
}
