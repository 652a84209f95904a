/*
 * Lets answerCommandLine end the process first; otherwise starts the dialogue.
 */
#include "app/command_line.h"
#include "app/program_driver.h"
#include "runtime/process_entry.h"

int main(int argumentCount, char* arguments[])
{
    answerCommandLine(argumentCount, arguments);
    processEntry(runProgram);
}
