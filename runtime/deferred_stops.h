#pragma once
// Processor exceptions waiting to become stops. The filter fills a slot and
// sends the faulting thread to resumeIntoStop, which takes the newest slot
// and stops the program with it.

#include <cstdint>

#include "platform/caller_walk.h"
#include "runtime/exception_decision.h"

struct DeferredStops {
    CallFrame fault[maxDeferredStops];  // the faulting level; its instruction is the error address
    std::uint8_t errorNumber[maxDeferredStops];
    bool needsFloatingPointReset[maxDeferredStops];
};

extern DeferredStops deferredStops;
extern std::uint8_t deferredStopCount;  // occupied slots; the newest is the one below

// Fills slot deferredStopCount; the caller has made sure a slot is free.
void deferStop(const CallFrame& fault, std::uint8_t errorNumber, bool needsFloatingPointReset);

// Where the filter resumes a faulting thread; never called. It aligns the
// stack it finds and takes the newest slot.
extern "C" void resumeIntoStop();

// Takes the newest slot, resets the floating-point unit if the slot says so,
// and stops with the slot's number and address and the fault's level as the
// first of the report.
extern "C" [[noreturn]] void takeDeferredStop();
