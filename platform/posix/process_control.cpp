/*
 * Sets process-wide signal handling and ends the process with its coverage counts written.
 */
#include "platform/process_control.h"

#include <csignal>
#include <unistd.h>

#include "platform/coverage/coverage_counts.h"
#include "platform/posix/system_calls.h"

void turnWriteSignalsIntoErrors()
{
    struct sigaction action {};
    action.sa_handler = SIG_IGN;
    sigemptyset(&action.sa_mask);
    sigaction(SIGPIPE, &action, nullptr);
    sigaction(SIGXFSZ, &action, nullptr);
}

void exitWithCode(int code)
{
    // Must come first, as _exit runs no atexit handlers.
    writeCoverageCountsIfMeasured();
    systemCalls.exit(code);
    // Reached only when a replaced exit entry returns.
    _exit(code);
}
