/*
 * Keeps pending stops as a stack in parallel arrays: deferStop pushes a fault, and
 * takeDeferredStop pops the newest and ends the program with it.
 */
#include "runtime/deferred_stops.h"

#include "platform/floating_point_unit.h"
#include "runtime/run_time_stop.h"

DeferredStops deferredStops;
std::uint8_t deferredStopCount = 0;

void deferStop(const CallFrame& fault, std::uint8_t errorNumber, bool needsFloatingPointReset)
{
    std::uint8_t slot = deferredStopCount;
    deferredStops.fault[slot] = fault;
    deferredStops.errorNumber[slot] = errorNumber;
    deferredStops.needsFloatingPointReset[slot] = needsFloatingPointReset;
    deferredStopCount = static_cast<std::uint8_t>(slot + 1);
}

extern "C" void takeDeferredStop()
{
    // At count 0 the index stays 0 instead of wrapping to 255, beyond the 16 slots.
    if (deferredStopCount > 0) deferredStopCount--;
    std::uint8_t slot = deferredStopCount;
    if (deferredStops.needsFloatingPointReset[slot]) resetFloatingPoint();
    stopWithError(deferredStops.errorNumber[slot], deferredStops.fault[slot]);
}
