#include "runtime/exception_decision.h"

namespace {

struct TableEntry {
    std::uint8_t number;
    bool reset;
};

constexpr std::uint32_t errorSeverityBits = 0xC0000000;

TableEntry entryOf(std::uint32_t code)
{
    switch (code) {
    case accessViolation: return {216, true};
    case illegalInstruction: return {216, true};
    case arrayBoundsExceeded: return {201, false};
    case floatDenormalOperand: return {206, true};
    case floatDivideByZero: return {200, true};
    case floatInexactResult: return {207, true};
    case floatInvalidOperation: return {207, true};
    case floatOverflow: return {205, true};
    case floatStackCheck: return {207, true};
    case floatUnderflow: return {206, true};
    case integerDivideByZero: return {200, true};
    case integerOverflow: return {215, false};
    case privilegedInstruction: return {218, false};
    case stackOverflow: return {202, false};
    case controlCExit: return {217, true};
    default: break;
    }
    if ((code & errorSeverityBits) == errorSeverityBits) return {217, true};
    return {255, true};
}

}  // namespace

ExceptionDecision decideOnException(const ExceptionFacts& facts)
{
    if (facts.code == accessViolation && facts.atPrefetchInstruction)
        return {ExceptionAction::resumeAtFault, 0, false, false};
    if (facts.code == illegalInstruction && facts.sseProbeActive)
        return {ExceptionAction::skipProbeInstruction, 0, false, false};
    TableEntry entry = entryOf(facts.code);
    if (facts.deferredStopCount >= maxDeferredStops)
        return {ExceptionAction::leaveToPlatform, entry.number, entry.reset, false};
    return {ExceptionAction::resumeIntoStop, entry.number, entry.reset, facts.code == stackOverflow};
}
