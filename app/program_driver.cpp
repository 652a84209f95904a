/*
 * Runs one session in a fixed order: set up the runtime, print the banner, ask for two names, open
 * both files, run the record loop, close the files and end the process. The typed names stay in
 * file-scope texts, which are echoed and then bound to the streams. checkIo follows the stream
 * operations, directly or inside a DRIVER_STEP, so a failure is noticed at the step that caused
 * it.
 */
#include "app/program_driver.h"

#include "app/driver_step.h"
#include "app/record_loop.h"
#include "runtime/check_io.h"
#include "runtime/initialise_runtime.h"
#include "runtime/run_time_stop.h"
#include "textio/line_io.h"
#include "textio/standard_streams.h"
#include "textio/stream_lifecycle.h"

namespace {

LineText inputFileName;
LineText outputFileName;
TextStream inputFile;
TextStream outputFile;

// A prompt stays on its line; a console shows it before the program waits.
template <int Length>
DRIVER_STEP void prompt(const char (&text)[Length])
{
    say(standardOutput, text);
    finishWrite(standardOutput);
    checkIo();
}

DRIVER_STEP void readName(LineText& name)
{
    readLineText(standardInput, name, lineTextCapacity);
    checkIo();
    // Consumes the rest of the line, so that the next read starts on a fresh one.
    skipToNextLine(standardInput);
    checkIo();
}

}  // namespace

void runProgram()
{
    initialiseRuntime();
    endLine(standardOutput);
    say(standardOutput, "STARTING PROGRAM");
    endLine(standardOutput);
    endLine(standardOutput);
    say(standardOutput, "This program reads a given file of Student Records and sorts and prints them to");
    endLine(standardOutput);
    say(standardOutput, "the screen and an output file.  A Student Record includes Last name, age, and GPA.");
    endLine(standardOutput);
    prompt("Please enter the input file name (Ex. file.txt): ");
    readName(inputFileName);
    prompt("Please enter the output file name (Ex. file.txt): ");
    readName(outputFileName);
    say(standardOutput, "The input file is: ");
    sayText(standardOutput, inputFileName.view());
    endLine(standardOutput);
    say(standardOutput, "The output file is: ");
    sayText(standardOutput, outputFileName.view());
    endLine(standardOutput);
    endLine(standardOutput);

    bindName(inputFile, inputFileName.view());
    openForReading(inputFile);
    checkIo();
    // The output file is touched only after the input has been opened and checked.
    bindName(outputFile, outputFileName.view());
    openForWriting(outputFile);
    checkIo();

    runRecordLoop(inputFile, outputFile, inputFileName);

    say(standardOutput, "END OF PROGRAM");
    endLine(standardOutput);
    closeStream(inputFile);
    checkIo();
    closeStream(outputFile);
    checkIo();
    endProgram();
}
