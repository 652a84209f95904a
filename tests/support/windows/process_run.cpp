/*
 * Starts a program with its standard input on one pipe and its standard output and error together
 * on another, then returns the output and the exit code. The order matters: the child's pipe ends
 * are closed here after the start, the input is written and closed, the output is read to its end,
 * and then the process is waited for. The input is written whole before any output is read, so it
 * has to fit what the pipe and the program take up.
 */
#include "support/windows/process_run.h"

#include <windows.h>

#include <cstring>

namespace {

// A pipe whose one end the child inherits.
struct Pipe {
    HANDLE read = nullptr;
    HANDLE write = nullptr;
};

Pipe pipeForChild(bool childReads)
{
    SECURITY_ATTRIBUTES inheritable = {sizeof inheritable, nullptr, TRUE};
    Pipe pipe;
    if (!CreatePipe(&pipe.read, &pipe.write, &inheritable, 0)) return {};
    // Takes inheritance away from the end kept here. If the child inherited the writing end of its
    // own input, it would hold that pipe open and wait for an end that never comes.
    SetHandleInformation(childReads ? pipe.write : pipe.read, HANDLE_FLAG_INHERIT, 0);
    return pipe;
}

void closeIfOpen(HANDLE& handle)
{
    // Clearing the handle makes a second call harmless, which the closing calls at the end of
    // runOnPipes rely on.
    if (handle != nullptr) CloseHandle(handle);
    handle = nullptr;
}

void feed(HANDLE to, const std::string& bytes)
{
    DWORD done = 0;
    // A write may take part of the bytes, so the next one starts after those done. A failed write,
    // as when the program ends without reading, just stops the feeding.
    for (std::size_t from = 0; from < bytes.size(); from += done)
        if (!WriteFile(to, bytes.data() + from, static_cast<DWORD>(bytes.size() - from), &done, nullptr)) return;
}

std::string drain(HANDLE from)
{
    // Reading ends when ReadFile fails, which is what happens once the last writing end is closed
    // and the pipe is empty.
    std::string text;
    char buffer[4096];
    DWORD count = 0;
    while (ReadFile(from, buffer, sizeof buffer, &count, nullptr) && count > 0) text.append(buffer, count);
    return text;
}

// The test's own environment with the entries added: a block of
// zero-terminated entries closed by one more zero.
std::string environmentBlock(const std::vector<std::string>& added)
{
    std::string block;
    LPCH own = GetEnvironmentStringsA();
    for (const char* entry = own; entry != nullptr && *entry != 0; entry += std::strlen(entry) + 1)
        block.append(entry, std::strlen(entry) + 1);
    FreeEnvironmentStringsA(own);
    // The size plus one takes in the zero that c_str() ends with: "A=1" and "B=2" become A=1,
    // zero, B=2, zero, and the push below adds the closing zero.
    for (const std::string& entry : added) block.append(entry.c_str(), entry.size() + 1);
    block.push_back('\0');
    return block;
}

}  // namespace

PipeRunResult runOnPipes(const PipeRun& run)
{
    PipeRunResult result;
    Pipe input = pipeForChild(true);
    Pipe output = pipeForChild(false);
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = input.read;
    startup.hStdOutput = output.write;
    startup.hStdError = output.write;
    PROCESS_INFORMATION process = {};
    // The quotes keep a path with blanks together as the program's first argument.
    std::string commandLine = "\"" + run.program + "\"";
    if (!run.arguments.empty()) commandLine += " " + run.arguments;
    const char* folder = run.workingDirectory.empty() ? nullptr : run.workingDirectory.c_str();
    std::string environment = environmentBlock(run.environment);
    BOOL started = CreateProcessA(run.program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0,
                                  environment.data(), folder, &startup, &process);
    // The child has its own copies by now. A writing end left open here would keep drain from ever
    // seeing the end of the output.
    closeIfOpen(input.read);
    closeIfOpen(output.write);
    if (run.readerGone) closeIfOpen(output.read);
    if (started) {
        feed(input.write, run.standardInput);
        closeIfOpen(input.write);
        if (output.read != nullptr) result.standardOutput = drain(output.read);
        // Waiting comes after draining, since a program blocked on a full output pipe would not
        // end.
        WaitForSingleObject(process.hProcess, INFINITE);
        DWORD code = 0;
        if (GetExitCodeProcess(process.hProcess, &code)) result.exitCode = code;
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    closeIfOpen(input.write);
    closeIfOpen(output.read);
    return result;
}
