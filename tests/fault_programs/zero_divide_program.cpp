// After the normal start-up, divides by zero in extended precision inside the
// driver's own frame: run-time error 200.

#include "runtime/initialise_runtime.h"
#include "runtime/process_entry.h"
#include "runtime/run_time_stop.h"

namespace {

volatile long double dividend = 1.0L;
volatile long double divisor = 0.0L;
volatile long double quotient = 0.0L;

void driver()
{
    initialiseRuntime();
    quotient = dividend / divisor;
    endProgram();
}

}  // namespace

int main() { processEntry(driver); }
