/*
 * Sets up the process before the driver runs, and exits with processExitCode if the driver
 * returns.
 */
#include "runtime/process_entry.h"

#include "platform/caller_walk.h"
#include "platform/floating_point_unit.h"
#include "platform/process_control.h"
#include "runtime/extended_exceptions.h"
#include "runtime/processor_exceptions.h"
#include "runtime/run_time_stop.h"

void processEntry(ProgramDriver driver)
{
    // The driver's frames lie below this one, so its address can serve as the upper bound of
    // caller walks.
    recordStackTop(__builtin_frame_address(0));
    turnWriteSignalsIntoErrors();
    turnProcessorExceptionsIntoStops();
    deliverExtendedExceptionsAsProcessorExceptions();
    resetFloatingPoint();
    enterWithNullFrame(driver);
}

extern "C" void driverReturned() { exitProcess(processExitCode); }
