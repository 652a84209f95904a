#include "runtime/initialise_runtime.h"

#include "runtime/processor_features.h"
#include "textio/pending_io_error.h"
#include "textio/standard_streams.h"

void initialiseRuntime()
{
    detectProcessorFeatures();
    setUpStandardStreams();
    pendingIoError = 0;
}
