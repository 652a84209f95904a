// Where the extended fault programs stop: the error address of the report lies
// inside the routine that used the operator, for the software arithmetic and
// the x87 unit alike.
// POSIX only: it reads the fault programs' symbol tables with nm.

#include <gtest/gtest.h>

#include "support/extended_fault_cases.h"
#include "support/fault_program_run.h"
#include "support/symbols.h"

namespace TEST_FILE {

namespace {

class ExtendedFaultAddress : public testing::TestWithParam<ExtendedFaultCase> {};

void expectStopInFaultingStep(const char* program, const ExtendedFaultCase& c)
{
    StopReport report = expectFaultStop(runFaultProgram(program, c.argument), c.number);
    SymbolRange step = symbolOf(program, "faultingStep");
    EXPECT_NE(step.size, 0u);
    EXPECT_TRUE(step.contains(hexValue(report.errorAddress))) << report.errorAddress;
}

TEST_P(ExtendedFaultAddress, SoftwareArithmeticStopsInTheRoutineThatUsedTheOperator)
{
    expectStopInFaultingStep(SOFTWARE_EXTENDED_FAULT_PROGRAM, GetParam());
}

#if defined(X87_EXTENDED_FAULT_PROGRAM)
TEST_P(ExtendedFaultAddress, TheX87UnitStopsTheSameWay)
{
    expectStopInFaultingStep(X87_EXTENDED_FAULT_PROGRAM, GetParam());
}
#endif

INSTANTIATE_TEST_SUITE_P(Exceptions, ExtendedFaultAddress, testing::ValuesIn(extendedFaultCases));

}  // namespace

}  // namespace TEST_FILE
