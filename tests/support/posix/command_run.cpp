/*
 * Runs a command found through PATH and captures its standard output and standard error
 * separately. The child wires its descriptors and execs, while the parent drains both pipes
 * together and only then waits for the exit code. The child ends with 126 when its input file
 * cannot be opened and 127 when the exec fails.
 */
#include "support/command_run.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <unistd.h>

#include "support/child_process.h"

CommandResult runCommand(const std::vector<std::string>& arguments, const std::string& standardInputPath)
{
    if (arguments.empty()) throw std::invalid_argument("runCommand: no program");
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    int output[2], error[2];
    if (pipe2(output, O_CLOEXEC) != 0 || pipe2(error, O_CLOEXEC) != 0)
        throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
    pid_t child = fork();
    if (child < 0) throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
    if (child == 0) {
        int input = open(standardInputPath.empty() ? "/dev/null" : standardInputPath.c_str(), O_RDONLY);
        if (input < 0) _exit(126);
        dup2(input, 0);
        dup2(output[1], 1);
        dup2(error[1], 2);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    // While the parent held a write end, its own read end would never report the end of output.
    close(output[1]);
    close(error[1]);

    CommandResult result;
    pollfd channels[2] = {{output[0], POLLIN, 0}, {error[0], POLLIN, 0}};
    std::string* targets[2] = {&result.standardOutput, &result.standardError};
    int openChannels = 2;
    while (openChannels > 0) {
        // Waiting on both pipes matters: reading one to its end first could hang once the child
        // had filled the other.
        if (poll(channels, 2, -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        for (int i = 0; i < 2; i++) {
            // poll skips a negative descriptor and clears its revents, so a finished channel stays
            // quiet.
            if (channels[i].fd < 0 || channels[i].revents == 0) continue;
            char buffer[4096];
            ssize_t n = read(channels[i].fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                close(channels[i].fd);
                channels[i].fd = -1;
                openChannels--;
            } else {
                targets[i]->append(buffer, static_cast<size_t>(n));
            }
        }
    }
    for (const pollfd& channel : channels)
        if (channel.fd >= 0) close(channel.fd);
    result.exitCode = waitForChild(child).exitCode;
    return result;
}
