#include "runtime/range_check.h"

#include <cstdint>

#include "runtime/run_time_stop.h"
#include "textio/run_time_errors.h"

// Its own frame, like the I/O check: the return address is the error address,
// and the saved frame link is the caller's frame.
[[gnu::noinline]] void stopOnRangeError()
{
    auto returnAddress = reinterpret_cast<std::uintptr_t>(__builtin_return_address(0));
    auto callerFrame = *static_cast<const std::uintptr_t*>(__builtin_frame_address(0));
    stopWithError(rangeCheckError, returnAddress, callerFrame);
}
