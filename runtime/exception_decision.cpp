/*
 * Maps a processor exception code to a run-time error number and a floating-point reset flag, then
 * picks how the thread goes on. The order of the checks matters: a memory fault at a prefetch is
 * dismissed first, even when the slots are full; then a full slot table leaves the exception to
 * the platform; otherwise a stop is deferred.
 */
#include "runtime/exception_decision.h"

#include "textio/run_time_errors.h"

namespace {

struct TableEntry {
    std::uint8_t number;
    bool reset;
};

constexpr std::uint32_t errorSeverityBits = 0xC0000000;

TableEntry entryOf(std::uint32_t code)
{
    switch (code) {
    case accessViolation: return {accessViolationError, true};
    case illegalInstruction: return {accessViolationError, true};
    case arrayBoundsExceeded: return {rangeCheckError, false};
    case floatDenormalOperand: return {floatingPointUnderflowError, true};
    case floatDivideByZero: return {divisionByZeroError, true};
    case floatInexactResult: return {invalidFloatingPointOperationError, true};
    case floatInvalidOperation: return {invalidFloatingPointOperationError, true};
    case floatOverflow: return {floatingPointOverflowError, true};
    case floatStackCheck: return {invalidFloatingPointOperationError, true};
    case floatUnderflow: return {floatingPointUnderflowError, true};
    case integerDivideByZero: return {divisionByZeroError, true};
    case integerOverflow: return {arithmeticOverflowError, false};
    case privilegedInstruction: return {privilegedInstructionError, false};
    case stackOverflow: return {stackOverflowError, false};
    case controlCExit: return {severeExceptionError, true};
    default: break;
    }
    // Both top bits must be set: an unlisted 0xC0001234 becomes severeExceptionError, while
    // 0x80001234 has only one of them and becomes unknownExceptionError.
    if ((code & errorSeverityBits) == errorSeverityBits) return {severeExceptionError, true};
    return {unknownExceptionError, true};
}

}  // namespace

ExceptionDecision decideOnException(const ExceptionFacts& facts)
{
    if (facts.code == accessViolation && facts.atPrefetchInstruction)
        return {ExceptionAction::resumeAtFault, 0, false, false};
    TableEntry entry = entryOf(facts.code);
    // Slots are numbered from 0, so a count of 15 still leaves slot 15 free and 16 leaves none.
    if (facts.deferredStopCount >= maxDeferredStops)
        return {ExceptionAction::leaveToPlatform, entry.number, entry.reset, false};
    return {ExceptionAction::resumeIntoStop, entry.number, entry.reset, facts.code == stackOverflow};
}
