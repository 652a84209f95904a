#pragma once
// The program's dialogue, from the banner to the end of the process.

[[noreturn]] void runProgram();
