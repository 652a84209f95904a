// The program with the counting fault injector in its system call table, as
// the environment sets it (counting_injector.h); without a plan it runs as
// the program does.

#include "app/command_line.h"
#include "app/program_driver.h"
#include "fault_injection/counting_injector.h"
#include "runtime/process_entry.h"

int main(int argumentCount, char* arguments[])
{
    FaultPlan plan;
    if (faultPlanFromEnvironment(plan)) installFaultInjector(plan);
    answerCommandLine(argumentCount, arguments);
    processEntry(runProgram);
}
