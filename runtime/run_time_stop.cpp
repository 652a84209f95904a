#include "runtime/run_time_stop.h"

#include "platform/process_control.h"
#include "platform/processor_exception_delivery.h"
#include "runtime/check_io.h"
#include "runtime/stop_report.h"
#include "textio/file_stream_registry.h"
#include "textio/pending_io_error.h"
#include "textio/standard_streams.h"
#include "textio/stream_lifecycle.h"

namespace {

// The exit code of a stop whose number is a multiple of 256.
constexpr std::uint32_t lowBitsZeroExitCode = 255;

// Deliberately more than "the number modulo 256", and to stay: a stop must
// never look like success to the caller, so 256, 512, ... exit with 255
// (doc/behaviours.md#a-stop-never-exits-with-0).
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
        // kept, so the output file ends after the last whole listing
        // (doc/behaviours.md#a-stop-writes-out-what-the-program-had-written).
        writeOutOpenFileStreams(standardOutput);
        writeStopReport(reportOutput);
    }
    flushStream(standardOutput);
    // Deliberate, and to stay: at a normal end the console's last bytes are a
    // write like every other, checked as every other is. A failure stops the
    // program with 101 here, and the stop writes its report (to the same
    // handle, which may still take it): a normal end whose last output did not
    // arrive is no success, and says so
    // (doc/behaviours.md#a-failed-last-write-at-a-normal-end-is-a-stop-with-101).
    if (!stopped) checkIo();
    flushStream(standardError);
    // The report goes out whole, also after the console's last bytes failed.
    pendingIoError = 0;
    flushStream(reportOutput);
    flushStream(reportErrorOutput);
    exitProcess(processExitCode);
}

void exitProcess(std::uint32_t exitCode)
{
    stopDeliveringProcessorExceptions();
    exitWithCode(static_cast<int>(exitCode));
}
