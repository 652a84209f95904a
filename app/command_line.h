#pragma once
// The arguments the program answers instead of running its dialogue: --help,
// or /? as Windows programs take it, gives a short usage, --version the
// version. Every other argument is ignored.

// When one of them is among the arguments (the first of them counts), writes
// its answer to standard output and ends the process: with 0, or with 101
// when the answer could not be written. Opens nothing. Returns otherwise.
void answerCommandLine(int argumentCount, const char* const* arguments);
