#include "app/command_line.h"

#include <cstring>

#include "platform/process_control.h"
#include "platform/usage_references.h"
#include "textio/line_io.h"
#include "textio/pending_io_error.h"
#include "textio/run_time_errors.h"
#include "textio/standard_streams.h"
#include "textio/stream_lifecycle.h"

namespace {

// Lines end in CR LF, as everything else the program writes. The closing
// paragraph, where to read more, is the system's own (usageReferences).
constexpr char usageText[] =
    "Usage: student-records\r\n"
    "       student-records --help | /? | --version\r\n"
    "\r\n"
    "Reads a text file of student records (last name, age, GPA), keeps them\r\n"
    "ordered by last name and, after every record, lists the whole table on the\r\n"
    "console and in an output file. It asks for the two file names:\r\n"
    "\r\n"
    "  Please enter the input file name (Ex. file.txt):\r\n"
    "  Please enter the output file name (Ex. file.txt):\r\n"
    "\r\n"
    "An empty input name reads the records from standard input, an empty output\r\n"
    "name writes the listings to standard output. Other arguments are ignored.\r\n"
    "\r\n";

constexpr char versionText[] = "student-records " STUDENT_RECORDS_VERSION "\r\n";

// Through the program's own standard output stream, written out at once; a
// failure leaves the rest unwritten.
void write(const char* text)
{
    writeCharArray(standardOutput, text, static_cast<int>(std::strlen(text)), 0);
    flushStream(standardOutput);
}

// The answer, then the system's closing paragraph when there is one.
[[noreturn]] void answer(const char* text, const char* closing)
{
    turnWriteSignalsIntoErrors();
    setUpStandardStreams();
    write(text);
    if (closing != nullptr) write(closing);
    exitWithCode(pendingIoError == 0 ? 0 : writeFailedError);
}

bool asksForUsage(const char* argument)
{
    return std::strcmp(argument, "--help") == 0 || std::strcmp(argument, "/?") == 0;
}

}  // namespace

void answerCommandLine(int argumentCount, const char* const* arguments)
{
    for (int i = 1; i < argumentCount; i++) {
        if (asksForUsage(arguments[i])) answer(usageText, usageReferences);
        if (std::strcmp(arguments[i], "--version") == 0) answer(versionText, nullptr);
    }
}
