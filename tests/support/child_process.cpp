/*
 * Forks, runs the body in the child and folds its wait status into one number.
 */
#include "support/child_process.h"

#include <cerrno>
#include <sys/wait.h>
#include <unistd.h>

int runInChild(const std::function<int()>& body)
{
    pid_t child = fork();
    if (child < 0) return -1;
    // _exit skips the exit handlers and stdio buffers copied from the parent.
    if (child == 0) _exit(body());
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return WEXITSTATUS(status);
}
