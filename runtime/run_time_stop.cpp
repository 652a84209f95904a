#include "runtime/run_time_stop.h"

#include "platform/process_control.h"
#include "platform/processor_exception_delivery.h"
#include "runtime/stop_report.h"
#include "textio/file_stream_registry.h"
#include "textio/pending_io_error.h"
#include "textio/standard_streams.h"
#include "textio/stream_lifecycle.h"

namespace {

// The exit code of a stop whose number is a multiple of 256.
constexpr std::uint32_t lowBitsZeroExitCode = 255;

// Deliberately more than "the number modulo 256", and to stay: a stop must
// never look like success to the caller, so 256, 512, ... exit with 255.
constexpr std::uint32_t exitCodeOfStop(std::uint16_t number)
{
    std::uint32_t code = number % 256u;
    return code == 0 ? lowBitsZeroExitCode : code;
}

}  // namespace

extern "C" void stopWithError(std::uint16_t number, const CallFrame& errorLevel)
{
    recordedErrorNumber = number;
    recordedErrorFrame = errorLevel;
    stopProgram(recordedErrorNumber);
}

void stopProgram(std::uint16_t number)
{
    processExitCode = exitCodeOfStop(number);
    endProgram();
}

void endProgram()
{
    bool stopped = recordedErrorFrame.instructionAddress != 0;
    if (stopped) {
        // Deliberate, and to stay although a stop could simply drop the file
        // buffers: what the program wrote to its files before the stop is
        // kept, so the output file ends after the last whole listing.
        writeOutOpenFileStreams(standardOutput);
        writeStopReport(reportOutput);
    }
    flushStream(standardOutput);
    flushStream(standardError);
    // The report goes out whole, also after the console's last bytes failed.
    bool outputLost = pendingIoError != 0;
    pendingIoError = 0;
    flushStream(reportOutput);
    flushStream(reportErrorOutput);
    // Deliberate, and to stay although the failed flush is not reported: a
    // normal end whose last output did not arrive is no success.
    if (!stopped && (outputLost || pendingIoError != 0)) processExitCode = writeFailedError;
    exitProcess(processExitCode);
}

void exitProcess(std::uint32_t exitCode)
{
    stopDeliveringProcessorExceptions();
    exitWithCode(static_cast<int>(exitCode));
}
