#pragma once
// The two arguments the program answers instead of running its dialogue:
// --help gives a short usage, --version the version. Every other argument is
// ignored.

// When --help or --version is among the arguments (the first of them counts),
// writes its answer to standard output and ends the process: with 0, or with
// 101 when the answer could not be written. Opens nothing. Returns otherwise.
void answerCommandLine(int argumentCount, const char* const* arguments);
