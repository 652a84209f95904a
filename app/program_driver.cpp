#include "app/program_driver.h"

#include "app/record_loop.h"
#include "runtime/check_io.h"
#include "runtime/initialise_runtime.h"
#include "runtime/run_time_stop.h"
#include "textio/line_io.h"
#include "textio/standard_streams.h"

namespace {

constexpr int fileNameLineCapacity = 255;

ShortText<fileNameLineCapacity> inputFileName;
ShortText<fileNameLineCapacity> outputFileName;
TextStream inputFile;
TextStream outputFile;

// The steps below run in the driver's own frame, each followed by its check.
#define DRIVER_STEP [[gnu::always_inline]] inline

template <int Length>
DRIVER_STEP void say(const char (&text)[Length])
{
    writeCharArray(standardOutput, text, 0);
    checkIo();
}

DRIVER_STEP void sayText(const ShortText<fileNameLineCapacity>& text)
{
    writeText(standardOutput, text.view(), 0);
    checkIo();
}

DRIVER_STEP void endLine()
{
    writeLineEnd(standardOutput);
    checkIo();
}

// A prompt stays on its line; a console shows it before the program waits.
template <int Length>
DRIVER_STEP void prompt(const char (&text)[Length])
{
    say(text);
    finishWrite(standardOutput);
    checkIo();
}

DRIVER_STEP void readName(ShortText<fileNameLineCapacity>& name)
{
    readLineText(standardInput, name, fileNameLineCapacity);
    checkIo();
    skipToNextLine(standardInput);
    checkIo();
}

}  // namespace

void runProgram()
{
    initialiseRuntime();
    endLine();
    say("STARTING PROGRAM");
    endLine();
    endLine();
    say("This program reads a given file of Student Records and sorts and prints them to");
    endLine();
    say("the screen and an output file.  A Student Record includes Last name, age, and GPA.");
    endLine();
    prompt("Please enter the input file name (Ex. file.txt): ");
    readName(inputFileName);
    prompt("Please enter the output file name (Ex. file.txt): ");
    readName(outputFileName);
    say("The input file is: ");
    sayText(inputFileName);
    endLine();
    say("The output file is: ");
    sayText(outputFileName);
    endLine();
    endLine();

    bindName(inputFile, inputFileName.view());
    openForReading(inputFile);
    checkIo();
    bindName(outputFile, outputFileName.view());
    openForWriting(outputFile);
    checkIo();

    runRecordLoop(inputFile, outputFile, inputFileName);

    say("END OF PROGRAM");
    endLine();
    closeStream(inputFile);
    checkIo();
    closeStream(outputFile);
    checkIo();
    endProgram();
}
