#include "platform/usage_references.h"

// A Windows user has the files of the release archive: no manual page, no
// shell to run the address script, most often no binutils.
const char usageReferences[] =
    "A failure stops the program with \"Runtime error N at $ADDRESS\" and exit\r\n"
    "code N (modulo 256). The numbers and their meanings are listed in the table\r\n"
    "of run-time errors, doc\\run-time-errors.md beside the program; the linker\r\n"
    "map student-records.map, beside it too, names the function of each address\r\n"
    "of a report (doc\\user-guide.md, \"Finding the place of an error\", shows how).\r\n";
