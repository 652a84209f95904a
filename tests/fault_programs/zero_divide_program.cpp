// After the normal start-up, divides by zero in extended precision inside the
// driver's own frame: run-time error 200. The x87 unit traps at the store of
// the quotient, QEMU's emulation of it at the wait after (settled); the
// software arithmetic (every other processor) raises in the division itself.

#include <cstdint>

#include "extended/extended_real.h"
#include "runtime/initialise_runtime.h"
#include "runtime/process_entry.h"
#include "runtime/run_time_stop.h"

namespace {

// The operands pass through memory the compiler cannot see into, so that the
// division is not worked out at compile time.
volatile std::int64_t dividend = 1;
volatile std::int64_t divisor = 0;
volatile std::uint64_t quotientBits = 0;

void driver()
{
    initialiseRuntime();
    extended::ExtendedReal quotient =
        settled(extended::ExtendedReal::fromInteger(dividend) / extended::ExtendedReal::fromInteger(divisor));
    quotientBits = quotient.bits().significand;
    endProgram();
}

}  // namespace

int main() { processEntry(driver); }
