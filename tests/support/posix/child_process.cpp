/*
 * Runs a function in a forked child and turns the way a child ended into an exit code or a signal
 * number.
 */
#include "support/child_process.h"

#include <cerrno>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/coverage/coverage_counts.h"

ChildEnd waitForChild(pid_t child)
{
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    ChildEnd end;
    if (WIFEXITED(status)) end.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) end.signal = WTERMSIG(status);
    return end;
}

int runInChild(const std::function<int()>& body)
{
    pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        int code = body();
        writeCoverageCountsIfMeasured();  // which _exit skips
        _exit(code);
    }
    ChildEnd end = waitForChild(child);
    // One number carries both kinds of end, as in a shell: a child ended by SIGSEGV (11) gives
    // 139.
    return end.signal != 0 ? 128 + end.signal : end.exitCode;
}
