#include "platform/usage_references.h"

// Installed, the manual page is at hand, the documents lie where `make
// install` and the Debian package put them, and the address script lies
// beside the program.
const char usageReferences[] =
    "A failure stops the program with \"Runtime error N at $ADDRESS\" and exit\r\n"
    "status N (modulo 256). The numbers and their meanings are listed under\r\n"
    "EXIT STATUS in the manual page (man student-records) and in the table of\r\n"
    "run-time errors, doc/run-time-errors.md in the program's documents:\r\n"
    "share/doc/student-records/ of the prefix it is installed in\r\n"
    "(/usr/share/doc/student-records/ from the Debian package), or the folder\r\n"
    "of a release archive. student-records-addresses, installed beside the\r\n"
    "program, names the source line of each address of a report.\r\n";
