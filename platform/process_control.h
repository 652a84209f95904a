#pragma once
// Process-wide settings of the platform and the end of the process.

// A write to a pipe whose reader has gone, or past the file-size limit, fails
// like any other write instead of ending the process. (POSIX ignores the
// signals of such writes; on Windows they fail with an error number anyway.)
void turnWriteSignalsIntoErrors();

[[noreturn]] void exitWithCode(int code);
