#pragma once
// What becomes of a processor exception: its run-time error number, whether
// the floating-point unit is reset before the stop, and how the faulting
// thread goes on. A decision over plain facts; the filter acts on it.

#include <cstdint>

#include "platform/exception_codes.h"

constexpr std::uint8_t maxDeferredStops = 16;

struct ExceptionFacts {
    std::uint32_t code;
    bool atPrefetchInstruction;  // the faulting instruction is a prefetch
    std::uint8_t deferredStopCount;
};

enum class ExceptionAction {
    resumeAtFault,    // run the faulting instruction again: no stop
    resumeIntoStop,   // a deferred stop with errorNumber
    leaveToPlatform,  // every slot is taken: the platform's default handling
};

struct ExceptionDecision {
    ExceptionAction action;
    std::uint8_t errorNumber;  // 0 when no stop follows
    bool needsFloatingPointReset;
    bool onEmergencyStack;  // the faulting thread's own stack is exhausted
};

ExceptionDecision decideOnException(const ExceptionFacts& facts);
