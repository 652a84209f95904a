#include "app/program_driver.h"
#include "runtime/process_entry.h"

int main() { processEntry(runProgram); }
