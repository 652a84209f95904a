// After the normal start-up, recurses until the stack is exhausted: run-time
// error 202, reported from a stack of its own.

#if __has_include(<sys/resource.h>)
#include <sys/resource.h>
#define LIMITS_THE_STACK 1
#endif

#include "runtime/initialise_runtime.h"
#include "runtime/process_entry.h"
#include "runtime/run_time_stop.h"

namespace {

volatile bool keepGoing = true;

[[gnu::noinline]] int descend(int depth)
{
    volatile char pad[128];
    pad[0] = static_cast<char>(depth);
    if (keepGoing) return descend(depth + 1) + pad[0];
    return pad[0];
}

void driver()
{
    initialiseRuntime();
    descend(0);
    endProgram();
}

// An unlimited stack would take the memory of the machine before it overflows.
// (A Windows stack has the fixed size that the image asks for.)
void limitStack()
{
#ifdef LIMITS_THE_STACK
    constexpr rlim_t stackLimit = rlim_t{8} << 20;
    struct rlimit limit {};
    if (getrlimit(RLIMIT_STACK, &limit) != 0) return;
    if (limit.rlim_cur != RLIM_INFINITY && limit.rlim_cur <= stackLimit) return;
    limit.rlim_cur = stackLimit;
    setrlimit(RLIMIT_STACK, &limit);
#endif
}

}  // namespace

int main()
{
    limitStack();
    processEntry(driver);
}
