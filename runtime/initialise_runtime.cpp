/*
 * Prepares processor features, then the standard streams, and clears the pending I/O error last.
 */
#include "runtime/initialise_runtime.h"

#include "platform/floating_point_unit.h"
#include "textio/pending_io_error.h"
#include "textio/standard_streams.h"

void initialiseRuntime()
{
    detectProcessorFeatures();
    setUpStandardStreams();
    pendingIoError = 0;
}
