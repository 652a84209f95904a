/*
 * Plays a scripted dialogue with the program on a pseudo-terminal. Each step reads the screen
 * until its text appears, then types an answer or sends a signal. After the last step the screen
 * is read to its end and the child is waited for; a timeout kills it first.
 */
#include "support/terminal_run.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include "support/child_process.h"
#include "support/target_program.h"

namespace {

// A guard against a program that never shows what the test waits for; it
// bounds a hang, it measures nothing.
constexpr int readGuardMilliseconds = 20000;

// Reads what the terminal shows; false at its end or when nothing came in time.
bool readSome(int master, std::string& screen, bool& timedOut)
{
    pollfd waiting = {master, POLLIN, 0};
    // The guard applies to each wait for output, not to the whole run.
    int ready = poll(&waiting, 1, readGuardMilliseconds);
    if (ready == 0) {
        timedOut = true;
        return false;
    }
    // An interrupted wait counts as progress, so the caller simply searches the screen and tries
    // again.
    if (ready < 0) return errno == EINTR;
    char buffer[4096];
    ssize_t n = read(master, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) return true;
    if (n <= 0) return false;  // EIO: the program's side has closed
    screen.append(buffer, static_cast<size_t>(n));
    return true;
}

void rawOutput(int fd)
{
    termios settings;
    tcgetattr(fd, &settings);
    // With output processing on, the terminal would turn each "\n" into "\r\n".
    settings.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    tcsetattr(fd, TCSANOW, &settings);
}

}  // namespace

TerminalResult runOnTerminal(const std::string& workingDirectory, const std::vector<TerminalStep>& steps,
                             bool nonBlockingInput)
{
    TerminalResult result;
    int master = -1;
    pid_t child = forkpty(&master, nullptr, nullptr, nullptr);
    if (child < 0) return result;
    if (child == 0) {
        rawOutput(0);
        // forkpty puts one open terminal on descriptors 0, 1 and 2, so the flag affects output as
        // well as input.
        if (nonBlockingInput) fcntl(0, F_SETFL, fcntl(0, F_GETFL) | O_NONBLOCK);
        if (chdir(workingDirectory.c_str()) != 0) _exit(120);
        char* const argv[] = {const_cast<char*>("student-records"), nullptr};
        execTargetProgram(STUDENT_RECORDS_PROGRAM, argv);
        _exit(123);
    }
    size_t searchFrom = 0;
    for (const TerminalStep& step : steps) {
        size_t found;
        while ((found = result.screen.find(step.waitFor, searchFrom)) == std::string::npos)
            if (!readSome(master, result.screen, result.timedOut)) break;
        if (found == std::string::npos) break;
        // The next search starts after this match, so a repeated prompt must appear again: a
        // 6-byte text found at 10 moves the start to 16.
        searchFrom = found + step.waitFor.size();
        if (step.signal != 0) {
            kill(child, step.signal);
            continue;
        }
        if (write(master, step.type.data(), step.type.size()) < 0) break;
    }
    while (!result.timedOut && readSome(master, result.screen, result.timedOut)) {
    }
    // Without the kill, a hung program could keep waitForChild from returning.
    if (result.timedOut) kill(child, SIGKILL);
    close(master);
    ChildEnd end = waitForChild(child);
    result.exitCode = end.exitCode;
    result.signal = end.signal;
    return result;
}
