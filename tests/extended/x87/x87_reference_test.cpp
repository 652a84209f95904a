#include "support/x87_reference.h"

#include <gtest/gtest.h>

namespace TEST_FILE {

// The comparisons with the unit leave the denormal-operand flag out only
// where the unit never reports one (QEMU's emulation, where the 32-bit x86
// programs run in a guest). An x86-64 program runs on the processor itself,
// whose unit reports it: a probe that missed it there would drop the flag
// from every comparison unnoticed.
#if defined(__x86_64__)
TEST(X87Reference, TheProcessorsUnitReportsADenormalOperand)
{
    EXPECT_TRUE(x87Reference::reportsDenormalOperand());
    EXPECT_EQ(x87Reference::asTheUnitReports(0x03), 0x03);
}
#endif

}  // namespace TEST_FILE
