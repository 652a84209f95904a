#include "platform/usage_references.h"

// Installed, the manual page is at hand and the address script lies beside
// the program.
const char usageReferences[] =
    "A failure stops the program with \"Runtime error N at $ADDRESS\" and exit\r\n"
    "status N (modulo 256). The numbers and their meanings are listed under\r\n"
    "EXIT STATUS in the manual page (man student-records) and in the table of\r\n"
    "run-time errors in README.md; student-records-addresses, installed beside\r\n"
    "the program, names the source line of each address of a report.\r\n";
