#include "runtime/initialise_runtime.h"

#include "runtime/floating_point.h"
#include "textio/pending_io_error.h"
#include "textio/standard_streams.h"

void initialiseRuntime()
{
    sseAvailable = false;
    setUpStandardStreams();
    pendingIoError = 0;
}
