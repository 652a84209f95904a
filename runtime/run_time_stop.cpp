#include "runtime/run_time_stop.h"

#include "platform/process_control.h"
#include "runtime/processor_exceptions.h"
#include "runtime/stop_report.h"
#include "textio/file_stream_registry.h"
#include "textio/pending_io_error.h"
#include "textio/standard_streams.h"

std::uint16_t recordedErrorNumber = 0;
std::uintptr_t recordedErrorAddress = 0;
CallFrame recordedErrorFrame = {0, 0, 0};
std::uint32_t processExitCode = 0;

namespace {

// A stop must never look like success to the caller of the program.
constexpr std::uint32_t exitCodeOfStop(std::uint16_t number)
{
    std::uint32_t code = number % 256u;
    return code == 0 ? 255u : code;
}

}  // namespace

extern "C" void stopWithError(std::uint16_t number, std::uintptr_t errorAddress, const CallFrame& errorFrame)
{
    recordedErrorNumber = number;
    recordedErrorAddress = errorAddress;
    recordedErrorFrame = errorFrame;
    stopProgram(recordedErrorNumber);
}

void stopProgram(std::uint16_t number)
{
    processExitCode = exitCodeOfStop(number);
    endProgram();
}

void endProgram()
{
    bool stopped = recordedErrorAddress != 0;
    if (stopped) {
        // What the program wrote to its files before the stop is kept.
        writeOutOpenFileStreams();
        writeStopReport(reportOutput);
    }
    flushStream(standardOutput);
    flushStream(standardError);
    flushStream(reportOutput);
    flushStream(reportErrorOutput);
    // A normal end whose last output did not arrive is no success.
    if (!stopped && pendingIoError != 0) processExitCode = ioWriteIncomplete;
    exitProcess(processExitCode);
}

void exitProcess(std::uint32_t exitCode)
{
    removeProcessorExceptionFilter();
    exitWithCode(static_cast<int>(exitCode));
}
