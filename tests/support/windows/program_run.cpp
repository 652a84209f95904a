#include "support/program_run.h"

#include <gtest/gtest.h>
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
    SetHandleInformation(childReads ? pipe.write : pipe.read, HANDLE_FLAG_INHERIT, 0);
    return pipe;
}

void closeIfOpen(HANDLE& handle)
{
    if (handle != nullptr && handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
    handle = nullptr;
}

// The file or device that standard output goes to, emptied, as the child's.
HANDLE outputFileForChild(const std::string& path)
{
    SECURITY_ATTRIBUTES inheritable = {sizeof inheritable, nullptr, TRUE};
    return CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inheritable, CREATE_ALWAYS,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

// The test's own standard error as a handle the child inherits.
HANDLE inheritableStandardError()
{
    HANDLE own = GetStdHandle(STD_ERROR_HANDLE);
    HANDLE copy = nullptr;
    if (own == nullptr || own == INVALID_HANDLE_VALUE ||
        !DuplicateHandle(GetCurrentProcess(), own, GetCurrentProcess(), &copy, 0, TRUE, DUPLICATE_SAME_ACCESS))
        return nullptr;
    return copy;
}

void feed(HANDLE to, const std::string& bytes)
{
    DWORD done = 0;
    for (std::size_t from = 0; from < bytes.size(); from += done)
        if (!WriteFile(to, bytes.data() + from, static_cast<DWORD>(bytes.size() - from), &done, nullptr)) return;
}

std::string drain(HANDLE from)
{
    std::string text;
    char buffer[4096];
    DWORD count = 0;
    while (ReadFile(from, buffer, sizeof buffer, &count, nullptr) && count > 0) text.append(buffer, count);
    return text;
}

// One argument as the C run-time of the child splits the command line: in
// quotes when it holds a blank or a quote, a quote preceded by a backslash,
// and the backslashes before a quote doubled.
std::string quoted(const std::string& argument)
{
    if (!argument.empty() && argument.find_first_of(" \t\"") == std::string::npos) return argument;
    std::string text = "\"";
    std::size_t backslashes = 0;
    for (char c : argument) {
        if (c == '\\') {
            backslashes++;
            continue;
        }
        text.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
        backslashes = 0;
        text += c;
    }
    text.append(2 * backslashes, '\\');
    return text + "\"";
}

std::string commandLineOf(const std::string& program, const std::vector<std::string>& arguments)
{
    std::string line = quoted(program);
    for (const std::string& argument : arguments) line += " " + quoted(argument);
    return line;
}

// The test's environment with the entries added: each "NAME=value" and a
// second zero byte at the end.
std::string environmentWith(const std::vector<std::string>& entries)
{
    std::string block;
    char* own = GetEnvironmentStringsA();
    for (const char* entry = own; *entry != '\0'; entry += std::strlen(entry) + 1) block.append(entry).push_back('\0');
    FreeEnvironmentStringsA(own);
    for (const std::string& entry : entries) block.append(entry).push_back('\0');
    block.push_back('\0');
    return block;
}

}  // namespace

RunResult runProgram(const RunOptions& options)
{
    RunResult result;
    if (options.openFileLimit != 0 || options.fileSizeLimit != 0 || options.hangGuardSeconds != 0) {
        ADD_FAILURE() << "resource limits and the hang guard are POSIX only";
        return result;
    }
    Pipe input = options.closeStandardInput ? Pipe{} : pipeForChild(true);
    Pipe output = options.standardOutputPath.empty() ? pipeForChild(false) : Pipe{};
    HANDLE outputFile = options.standardOutputPath.empty() ? nullptr : outputFileForChild(options.standardOutputPath);
    HANDLE error = inheritableStandardError();
    // The reader goes before the program starts: were it closed only after the
    // start, the program could fill the pipe first and never meet a failed write.
    if (options.noReader) closeIfOpen(output.read);

    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = input.read;
    startup.hStdOutput = outputFile != nullptr ? outputFile : output.write;
    startup.hStdError = error;
    PROCESS_INFORMATION process = {};
    std::string program = options.programPath.empty() ? STUDENT_RECORDS_PROGRAM : options.programPath;
    std::string commandLine = commandLineOf(program, options.arguments);
    std::string environment = environmentWith(options.environment);
    const char* folder = options.workingDirectory.empty() ? nullptr : options.workingDirectory.c_str();
    BOOL started =
        CreateProcessA(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0,
                       options.environment.empty() ? nullptr : environment.data(), folder, &startup, &process);
    if (!started) ADD_FAILURE() << program << " could not be started: error " << GetLastError();
    closeIfOpen(input.read);
    closeIfOpen(output.write);
    closeIfOpen(outputFile);
    closeIfOpen(error);
    if (started) {
        // Input fits the pipe in every test, so feeding first cannot deadlock.
        feed(input.write, options.standardInput);
        closeIfOpen(input.write);
        if (output.read != nullptr) result.standardOutput = drain(output.read);
        WaitForSingleObject(process.hProcess, INFINITE);
        DWORD code = 0;
        if (GetExitCodeProcess(process.hProcess, &code)) result.exitCode = static_cast<int>(code);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    closeIfOpen(input.write);
    closeIfOpen(output.read);
    return result;
}
