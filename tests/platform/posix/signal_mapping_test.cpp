/*
 * Checks the pure functions behind fault handling against tables of cases: the exception code for
 * a signal, whether a signal came from the processor, and whether an address lies where the stack
 * may grow. No signal is raised and no memory is touched; signal numbers, codes and addresses are
 * passed in as plain values. The three parts are independent and share no changing state. The
 * stack answer matters to the mapping because the same SIGSEGV gets a different code when its
 * address counts as part of the stack.
 */
#include "platform/posix/signal_mapping.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <ostream>

namespace TEST_FILE {

namespace {

struct SignalCase {
    const char* name;
    int signalNumber;
    // Has meaning only together with signalNumber: Linux reuses small values, so SEGV_MAPERR and
    // FPE_INTDIV are both 1.
    int signalCode;
    // Changes the result for SIGSEGV: SEGV_MAPERR gives 0xC0000005 without it and 0xC00000FD with
    // it. The SIGFPE row that sets it keeps its ordinary code.
    bool faultInStack;
    // 0 means that the signal has no exception code, as for SIGTRAP or a SIGFPE sent with SI_USER.
    std::uint32_t code;
};

// GoogleTest prints a failing parameter through this operator, so a failure shows the case name
// instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const SignalCase& c) { return out << c.name; }

class SignalMappingTest : public testing::TestWithParam<SignalCase> {};

TEST_P(SignalMappingTest, GivesThePlatformCode)
{
    const SignalCase& c = GetParam();
    EXPECT_EQ(exceptionCodeOfSignal(c.signalNumber, c.signalCode, c.faultInStack), c.code);
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalMappingTest,
                         testing::Values(SignalCase{"floatOverflow", SIGFPE, FPE_FLTOVF, false, 0xC0000091},
                                         SignalCase{"floatDivide", SIGFPE, FPE_FLTDIV, false, 0xC000008E},
                                         SignalCase{"integerDivide", SIGFPE, FPE_INTDIV, false, 0xC0000094},
                                         SignalCase{"floatInvalid", SIGFPE, FPE_FLTINV, false, 0xC0000090},
                                         SignalCase{"floatUnderflow", SIGFPE, FPE_FLTUND, false, 0xC0000093},
                                         SignalCase{"floatInexact", SIGFPE, FPE_FLTRES, false, 0xC000008F},
                                         SignalCase{"integerOverflow", SIGFPE, FPE_INTOVF, false, 0xC0000095},
                                         SignalCase{"floatSubscript", SIGFPE, FPE_FLTSUB, false, 0},
                                         SignalCase{"floatSentByProcess", SIGFPE, SI_USER, false, 0},
                                         SignalCase{"mapError", SIGSEGV, SEGV_MAPERR, false, 0xC0000005},
                                         SignalCase{"accessError", SIGSEGV, SEGV_ACCERR, false, 0xC0000005},
                                         SignalCase{"stackGrowthFault", SIGSEGV, SEGV_MAPERR, true, 0xC00000FD},
                                         SignalCase{"stackAccessFault", SIGSEGV, SEGV_ACCERR, true, 0xC00000FD},
                                         SignalCase{"illegalOpcode", SIGILL, ILL_ILLOPC, false, 0xC000001D},
                                         SignalCase{"illegalOperand", SIGILL, ILL_ILLOPN, false, 0xC000001D},
                                         SignalCase{"privilegedOpcode", SIGILL, ILL_PRVOPC, false, 0xC0000096},
                                         SignalCase{"busAlignment", SIGBUS, BUS_ADRALN, false, 0xC0000005},
                                         SignalCase{"busNoSuchAddress", SIGBUS, BUS_ADRERR, false, 0xC0000005},
                                         SignalCase{"busObjectError", SIGBUS, BUS_OBJERR, false, 0xC0000005},
                                         SignalCase{"busMachineCheck", SIGBUS, BUS_MCEERR_AR, false, 0},
                                         SignalCase{"stackFlagOnOtherSignal", SIGFPE, FPE_FLTOVF, true, 0xC0000091},
                                         SignalCase{"otherSignal", SIGTRAP, 0, false, 0}));

struct SenderCase {
    const char* name;
    int signalCode;
    bool byProcessor;
};

std::ostream& operator<<(std::ostream& out, const SenderCase& c) { return out << c.name; }

class SignalSenderTest : public testing::TestWithParam<SenderCase> {};

TEST_P(SignalSenderTest, OnlyTheProcessorsOwnSignalsAreProcessorExceptions)
{
    EXPECT_EQ(raisedByProcessor(GetParam().signalCode), GetParam().byProcessor);
}

// On Linux, codes made by a sending process or a timer are zero or negative, while those the
// kernel sets for a fault are positive. SI_KERNEL is positive too and must count, since x86
// reports a general protection fault with it.
INSTANTIATE_TEST_SUITE_P(Senders, SignalSenderTest,
                         testing::Values(SenderCase{"kill", SI_USER, false}, SenderCase{"sigqueue", SI_QUEUE, false},
                                         SenderCase{"raise", SI_TKILL, false}, SenderCase{"timer", SI_TIMER, false},
                                         SenderCase{"mapError", SEGV_MAPERR, true},
                                         SenderCase{"integerDivide", FPE_INTDIV, true},
                                         SenderCase{"illegalOpcode", ILL_ILLOPC, true},
                                         SenderCase{"busAlignment", BUS_ADRALN, true},
                                         SenderCase{"generalProtection", SI_KERNEL, true}));

// A stack top with the largest stack limit twice below it, in any width of
// address (the top of a 32-bit process's stack: 0xC0000000).
constexpr std::uintptr_t top = 3 * largestStackLimit;
constexpr std::uintptr_t eightMegabytes = std::uintptr_t{8} << 20;

struct RegionCase {
    const char* name;
    std::uintptr_t address;
    bool inside;
};

std::ostream& operator<<(std::ostream& out, const RegionCase& c) { return out << c.name; }

class StackRegionTest : public testing::TestWithParam<RegionCase> {};

// An 8 MiB stack below top: the limit plus the kernel's guard gap counts.
TEST_P(StackRegionTest, EightMegabyteStack)
{
    // With a top of 0xC0000000, the 8 MiB limit reaches down to 0xBF800000, and the guard gap
    // extends the region below that.
    StackRegion region = stackGrowthRegion(top, eightMegabytes);
    EXPECT_EQ(insideStackRegion(GetParam().address, region), GetParam().inside);
}

// The region is half-open: its lowest address, top minus limit minus gap, is inside, one byte less
// is outside, and top itself is outside. Null and small offsets from it must stay outside, or a
// null pointer access would be taken for a stack overflow.
INSTANTIATE_TEST_SUITE_P(
    Addresses, StackRegionTest,
    testing::Values(RegionCase{"justBelowTop", top - 8, true}, RegionCase{"atTheLimit", top - eightMegabytes, true},
                    RegionCase{"insideTheGuardGap", top - eightMegabytes - stackGuardGap / 2, true},
                    RegionCase{"lowestOfTheGap", top - eightMegabytes - stackGuardGap, true},
                    RegionCase{"belowTheGap", top - eightMegabytes - stackGuardGap - 1, false},
                    RegionCase{"atTop", top, false}, RegionCase{"aboveTop", top + 4096, false},
                    RegionCase{"nullPointer", 0, false}, RegionCase{"nullPointerField", 0x18, false},
                    RegionCase{"programData", 0x409540, false}));

TEST(StackRegion, UnlimitedStackStillExcludesLowAddresses)
{
    // All bits set stands for no limit. Subtracted as it is, it would wrap around to top + 1, so
    // the reach has to be capped; the address a full largestStackLimit below top must still be
    // inside.
    StackRegion region = stackGrowthRegion(top, ~std::uintptr_t{0});
    EXPECT_TRUE(insideStackRegion(top - largestStackLimit, region));
    EXPECT_FALSE(insideStackRegion(0x409540, region));
    EXPECT_FALSE(insideStackRegion(0, region));
}

TEST(StackRegion, StackNearTheBottomOfMemoryNeverCoversNull)
{
    // The limit is larger than the address of the top: 0x200000 - 0x800000 would wrap to a huge
    // unsigned value. The region must still hold 0x1FFFF8, 8 bytes below the top, yet end above
    // 0x1000.
    StackRegion region = stackGrowthRegion(0x200000, eightMegabytes);
    EXPECT_TRUE(insideStackRegion(0x1FFFF8, region));
    EXPECT_FALSE(insideStackRegion(0, region));
    EXPECT_FALSE(insideStackRegion(0x1000, region));
}

}  // namespace

}  // namespace TEST_FILE
