/*
 * Starts a program under the conditions a test asks for and reports its output and its end.
 * runProgram makes both pipes and forks; execProgram applies the options in the child, whose exit
 * codes 120 to 125 each name the step that failed. The parent then feeds the input, collects
 * output to its end and waits, in that order.
 */
#include "support/program_run.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/resource.h>
#include <unistd.h>

#include "support/child_process.h"
#include "support/target_program.h"

namespace {

void checked(int result, const char* what)
{
    if (result < 0) throw std::runtime_error(std::string(what) + ": " + std::strerror(errno));
}

[[noreturn]] void execProgram(const RunOptions& options, char* const* argv, int inputRead, int outputWrite)
{
    // An ignored signal stays ignored across exec, and runProgram ignores SIGPIPE in the test
    // process, so without this a second run would start with it ignored.
    signal(SIGPIPE, SIG_DFL);
    // The folder changes before the output file is opened, so a relative standardOutputPath is
    // taken from the working directory.
    if (!options.workingDirectory.empty() && chdir(options.workingDirectory.c_str()) != 0) _exit(120);
    if (options.closeStandardInput) {
        close(0);
    } else {
        dup2(inputRead, 0);
    }
    if (!options.standardOutputPath.empty()) {
        int fd = open(options.standardOutputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0) _exit(121);
        dup2(fd, 1);
        close(fd);
    } else {
        dup2(outputWrite, 1);
    }
    // The dup2 copies on 0 and 1 lack close-on-exec and survive; what else the test process had
    // open in this range would use up the program's descriptor limit.
    for (int fd = 3; fd < 64; fd++) close(fd);
    if (options.openFileLimit > 0) {
        struct rlimit limit = {static_cast<rlim_t>(options.openFileLimit), static_cast<rlim_t>(options.openFileLimit)};
        if (setrlimit(RLIMIT_NOFILE, &limit) != 0) _exit(122);
    }
    if (options.fileSizeLimit > 0) {
        struct rlimit limit = {static_cast<rlim_t>(options.fileSizeLimit), static_cast<rlim_t>(options.fileSizeLimit)};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(124);
    }
    if (options.unlimitedStack) {
        // Raising the hard limit needs privilege, so where it is finite an ordinary user's run
        // ends with 125.
        struct rlimit limit = {RLIM_INFINITY, RLIM_INFINITY};
        if (setrlimit(RLIMIT_STACK, &limit) != 0) _exit(125);
    }
    signal(SIGXFSZ, SIG_DFL);
    // putenv keeps the pointer, which holds because the child's copy of the options lives until
    // the exec.
    for (const std::string& entry : options.environment) putenv(const_cast<char*>(entry.c_str()));
    // A pending alarm outlasts the exec, so the time counts against the program itself.
    if (options.hangGuardSeconds > 0) alarm(static_cast<unsigned>(options.hangGuardSeconds));
    const char* program = options.programPath.empty() ? STUDENT_RECORDS_PROGRAM : options.programPath.c_str();
    execTargetProgram(program, argv);
    _exit(123);
}

void feedInput(int fd, const std::string& bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;  // the program stopped reading
        done += static_cast<size_t>(n);
    }
}

std::string collectOutput(int fd)
{
    std::string collected;
    char buffer[4096];
    for (;;) {
        ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        collected.append(buffer, static_cast<size_t>(n));
    }
    return collected;
}

}  // namespace

RunResult runProgram(const RunOptions& options)
{
    std::vector<char*> argv = {const_cast<char*>("student-records")};
    for (const std::string& argument : options.arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    int input[2], output[2];
    checked(pipe2(input, O_CLOEXEC), "pipe");
    checked(pipe2(output, O_CLOEXEC), "pipe");
    // The reader goes before the program starts: were it closed only after the
    // start, the program could fill the pipe first and never meet a failed write.
    if (options.noReader) close(output[0]);
    pid_t child = fork();
    checked(child, "fork");
    if (child == 0) execProgram(options, argv.data(), input[0], output[1]);
    // The parent's copies must go: with the write end still open here, collectOutput would never
    // see the end of the output.
    close(input[0]);
    close(output[1]);
    // Input fits the pipe in every test, so feeding first cannot deadlock.
    signal(SIGPIPE, SIG_IGN);
    feedInput(input[1], options.standardInput);
    // Closing the pipe is what lets the program read end of file after the last byte.
    close(input[1]);
    RunResult result;
    if (!options.noReader) {
        result.standardOutput = collectOutput(output[0]);
        close(output[0]);
    }
    ChildEnd end = waitForChild(child);
    result.exitCode = end.exitCode;
    result.signal = end.signal;
    return result;
}
