// Fuzz target: the whole program on an arbitrary input file.
//
// Each input is the input file of one complete run: the dialogue reads the
// names "in.txt" and "out.txt" from standard input, and the files and
// standard output live in memory (memory_files.h). The run ends, as every run
// does, in exitWithCode; here the exit entry of the system call table jumps
// back to this target instead of ending the process. (Running each input in a
// forked child would be simpler still, but libFuzzer learns only from the
// coverage of its own process, and a fork per input is slow.) Between runs the
// target puts back what a run changes in the process: the signal handlers, the
// alternate signal stack, the floating-point environment, the run time's
// recorded stop and the files the platform holds.
//
// The target checks that
//   - the exit code is 0, or the number of a stop that bad data can cause
//     (106 malformed field, 201 range, 205 overflow), and a stop's report
//     carries that number, with one caller line unless an overflow struck
//     inside the real conversion;
//   - standard output is the dialogue, then for every record its echo line and
//     a listing block, then "END OF PROGRAM" or the report;
//   - every listing block holds one line more than the one before, the new
//     record's line inserted after every line whose name orders before it or
//     equal to it, so the block is in name order;
//   - the output file holds exactly the listing blocks shown on the console,
//     whole, also after a stop.

#include <csetjmp>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "app/program_driver.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/memory_files.h"
#include "platform/caller_walk.h"
#include "platform/posix/held_files.h"
#include "platform/posix/system_calls.h"
#include "runtime/deferred_stops.h"
#include "runtime/process_entry.h"
#include "runtime/run_time_stop.h"
#include "tests/support/hex_address.h"
#include "textio/pending_io_error.h"

namespace {

std::jmp_buf endOfRun;
volatile int exitCode = -1;

void endRun(int code)
{
    exitCode = code;
    std::longjmp(endOfRun, 1);
}

// What a run changes in the process, saved before it and put back after it.
constexpr int touchedSignals[] = {SIGFPE, SIGSEGV, SIGILL, SIGBUS, SIGPIPE, SIGXFSZ};

struct ProcessState {
    struct sigaction actions[sizeof touchedSignals / sizeof touchedSignals[0]];
    stack_t signalStack;
    std::uint16_t x87ControlWord;
    std::uint32_t sseControl;
};

ProcessState save()
{
    ProcessState state{};
    for (std::size_t i = 0; i < sizeof touchedSignals / sizeof touchedSignals[0]; i++)
        sigaction(touchedSignals[i], nullptr, &state.actions[i]);
    sigaltstack(nullptr, &state.signalStack);
    asm volatile("fnstcw %0" : "=m"(state.x87ControlWord));
    asm volatile("stmxcsr %0" : "=m"(state.sseControl));
    return state;
}

void restore(const ProcessState& state)
{
    asm volatile("fninit\n\tfldcw %0" : : "m"(state.x87ControlWord));
    asm volatile("ldmxcsr %0" : : "m"(state.sseControl));
    sigaltstack(&state.signalStack, nullptr);
    for (std::size_t i = 0; i < sizeof touchedSignals / sizeof touchedSignals[0]; i++)
        sigaction(touchedSignals[i], &state.actions[i], nullptr);
}

void forgetPreviousRun()
{
    pendingIoError = 0;
    recordedErrorNumber = 0;
    recordedErrorFrame = {0, 0, 0};
    processExitCode = 0;
    deferredStopCount = 0;
    setWalkFloor(0);
    // A stop leaves its files open, so the platform still holds them.
    forgetHeldFile(memoryInputHandle);
    forgetHeldFile(memoryOutputHandle);
}

const std::string dialogue =
    "\r\nSTARTING PROGRAM\r\n\r\n"
    "This program reads a given file of Student Records and sorts and prints them to\r\n"
    "the screen and an output file.  A Student Record includes Last name, age, and GPA.\r\n"
    "Please enter the input file name (Ex. file.txt): "
    "Please enter the output file name (Ex. file.txt): "
    "The input file is: in.txt\r\n"
    "The output file is: out.txt\r\n\r\n";
const std::string echoStart = "Reading in from in.txt: ";
const std::string blockHeader = "Current contents of array: ";

// Lines of a text in which every line ends in CR LF; false when one does not.
bool splitLines(const std::string& text, std::vector<std::string>& lines)
{
    std::size_t from = 0;
    while (from < text.size()) {
        std::size_t end = text.find("\r\n", from);
        if (end == std::string::npos) return false;
        lines.push_back(text.substr(from, end - from));
        from = end + 2;
    }
    return true;
}

// "<name> <age> <gpa>": the age has no blank, nor has the GPA, except the
// blank that starts the exponent form of a positive value.
struct RecordLine {
    std::string name;
    std::string numbers;  // " <age> <gpa>"
};

RecordLine splitRecordLine(const std::string& line)
{
    std::size_t gpaBlank = line.rfind(' ');
    REQUIRE(gpaBlank != std::string::npos && gpaBlank > 0);
    bool positiveExponentForm = line.find('E', gpaBlank) != std::string::npos && line[gpaBlank + 1] != '-';
    if (positiveExponentForm) {
        REQUIRE(line[gpaBlank - 1] == ' ');
        gpaBlank--;
    }
    std::size_t ageBlank = line.rfind(' ', gpaBlank - 1);
    REQUIRE(ageBlank != std::string::npos);
    return {line.substr(0, ageBlank), line.substr(ageBlank)};
}

std::string nameOf(const std::string& listingLine) { return splitRecordLine(listingLine).name; }

// The previous block's lines with the new record's line in its place.
std::vector<std::string> nextBlock(const std::vector<std::string>& previous, const std::string& echoLine)
{
    RecordLine record = splitRecordLine(echoLine.substr(echoStart.size()));
    std::string stored = record.name.substr(0, 20);
    std::vector<std::string> block = previous;
    std::size_t place = 0;
    while (place < block.size() && nameOf(block[place]) <= stored) place++;
    block.insert(block.begin() + static_cast<long>(place), stored + record.numbers);
    return block;
}

// A stop found by a check in the driver shows one caller line; an overflow
// inside the real conversion shows the conversion's callers as well.
void checkReport(const std::vector<std::string>& lines, std::size_t at, int code)
{
    std::size_t callerLines = lines.size() - at - 3;
    REQUIRE(lines.size() >= at + 4);
    REQUIRE(callerLines == 1 || code == 205);
    const std::string& first = lines[at];
    REQUIRE(first.rfind("Runtime error ", 0) == 0);
    std::size_t dollar = first.find(" at $");
    REQUIRE(dollar != std::string::npos);
    std::string number = first.substr(14, dollar - 14);
    REQUIRE(number == std::to_string(code));
    REQUIRE(isHex8(first.substr(dollar + 5)));
    REQUIRE(lines[at + 1] == "  $" + first.substr(dollar + 5));
    for (std::size_t i = 0; i < callerLines; i++) {
        const std::string& caller = lines[at + 2 + i];
        REQUIRE(caller.size() == 11 && caller.rfind("  $", 0) == 0 && isHex8(caller.substr(3)));
    }
    REQUIRE(lines.back().empty());
}

void checkRun()
{
    int code = exitCode;
    REQUIRE(code == 0 || code == 106 || code == 201 || code == 205);
    const std::string& console = memoryWorld.standardOutput;
    REQUIRE(console.compare(0, dialogue.size(), dialogue) == 0);
    std::vector<std::string> lines;
    REQUIRE(splitLines(console.substr(dialogue.size()), lines));

    std::string fileBlocks;
    std::vector<std::string> block;
    std::size_t at = 0;
    while (at < lines.size() && lines[at].rfind(echoStart, 0) == 0) {
        block = nextBlock(block, lines[at]);
        REQUIRE(lines.size() >= at + 3 + block.size() + 1);
        REQUIRE(lines[at + 1].empty() && lines[at + 2] == blockHeader);
        std::string text = blockHeader + "\r\n";
        for (std::size_t i = 0; i < block.size(); i++) {
            REQUIRE(lines[at + 3 + i] == block[i]);
            text += block[i] + "\r\n";
        }
        REQUIRE(lines[at + 3 + block.size()].empty());
        fileBlocks += text + "\r\n";
        at += 4 + block.size();
    }
    REQUIRE(block.size() <= 100);
    REQUIRE(memoryWorld.outputCreated);
    REQUIRE(memoryWorld.output == fileBlocks);
    if (code == 0) {
        REQUIRE(lines.size() == at + 1 && lines[at] == "END OF PROGRAM");
    } else {
        checkReport(lines, at, code);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    ProcessState state = save();
    installMemoryCalls();
    systemCalls.exit = endRun;
    memoryWorld.standardInput = "in.txt\r\nout.txt\r\n";
    memoryWorld.inputName = "in.txt";
    memoryWorld.outputName = "out.txt";
    memoryWorld.input = bytes;
    memoryWorld.inputSize = size;
    forgetPreviousRun();
    exitCode = -1;

    if (setjmp(endOfRun) == 0) processEntry(runProgram);

    systemCalls = realSystemCalls;
    restore(state);
    checkRun();
    return 0;
}
