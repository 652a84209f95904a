// After the normal start-up, writes through a null pointer inside the
// driver's own frame: run-time error 216.

#include "runtime/initialise_runtime.h"
#include "runtime/process_entry.h"
#include "runtime/run_time_stop.h"

namespace {

int* volatile target = nullptr;

void driver()
{
    initialiseRuntime();
    *target = 1;
    endProgram();
}

}  // namespace

int main() { processEntry(driver); }
