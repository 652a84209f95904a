#include "app/command_line.h"

#include <cstdint>
#include <cstring>

#include "platform/error_numbers.h"
#include "platform/file_transfer.h"
#include "platform/handle_info.h"
#include "platform/process_control.h"
#include "textio/run_time_errors.h"

namespace {

// Lines end in CR LF, as everything else the program writes.
constexpr char usageText[] =
    "Usage: student-records\r\n"
    "       student-records --help | --version\r\n"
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
    "\r\n"
    "A failure stops the program with \"Runtime error N at $ADDRESS\" and exit\r\n"
    "status N (modulo 256). The numbers and their meanings are listed under\r\n"
    "EXIT STATUS in the manual page (man student-records) and in the table of\r\n"
    "run-time errors in README.md; student-records-addresses, installed beside\r\n"
    "the program, names the source line of each address of a report.\r\n";

constexpr char versionText[] = "student-records " STUDENT_RECORDS_VERSION "\r\n";

template <int Length>
[[noreturn]] void answer(const char (&text)[Length])
{
    turnWriteSignalsIntoErrors();
    TransferResult result = writeHandle(standardHandle(StandardHandle::output),
                                        reinterpret_cast<const std::uint8_t*>(text), Length - 1);
    exitWithCode(result.error == errorSuccess ? 0 : writeFailedError);
}

}  // namespace

void answerCommandLine(int argumentCount, const char* const* arguments)
{
    for (int i = 1; i < argumentCount; i++) {
        if (std::strcmp(arguments[i], "--help") == 0) answer(usageText);
        if (std::strcmp(arguments[i], "--version") == 0) answer(versionText);
    }
}
