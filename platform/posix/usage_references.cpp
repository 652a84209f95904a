#include "platform/usage_references.h"

// Installed, the manual page is at hand and the address script lies beside
// the program.
const char usageReferences[] =
    "A failure stops the program with \"Runtime error N at $ADDRESS\" and exit\r\n"
    "status N (modulo 256). The numbers and their meanings are listed under\r\n"
    "EXIT STATUS in the manual page (man student-records) and in the table of\r\n"
    "run-time errors, doc/run-time-errors.md; student-records-addresses,\r\n"
    "installed beside the program, names the source line of each address of a\r\n"
    "report.\r\n";
