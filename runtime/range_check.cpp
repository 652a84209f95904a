#include "runtime/range_check.h"

#include "runtime/run_time_stop.h"
#include "textio/run_time_errors.h"

// Its own frame, like the I/O check: the return address is the error address,
// and the caller's level the first of the report.
[[gnu::noinline]] void stopOnRangeError() { stopWithError(rangeCheckError, callerOfCaller()); }
