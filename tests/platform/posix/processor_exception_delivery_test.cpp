#include "platform/processor_exception_delivery.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <ostream>
#include <unistd.h>

#include "../processor_faults.h"
#include "platform/exception_filter/instruction_probe.h"
#include "support/child_process.h"

namespace TEST_FILE {

namespace {

// What the filter below saw of the last exception. The filter steps over the
// faulting instruction (its length is set before each fault), so the test
// goes on right after it.
ProcessorException delivered;
int faults = 0;
std::uintptr_t skipLength = 0;
bool discard = false;

int skippingFilter(ProcessorException& exception)
{
    delivered = exception;
    faults++;
    exception.instructionAddress += skipLength;
    exception.discardFloatingPointExceptions = discard;
    return exceptionContinueExecution;
}

class ProcessorExceptionDeliveryTest : public testing::Test {
protected:
    void SetUp() override
    {
        faults = 0;
        discard = false;
        deliverProcessorExceptionsTo(skippingFilter);
    }
    void TearDown() override { stopDeliveringProcessorExceptions(); }
};

bool hasDefaultDisposition(int signalNumber)
{
    struct sigaction action {};
    sigaction(signalNumber, nullptr, &action);
    return (action.sa_flags & SA_SIGINFO) == 0 && action.sa_handler == SIG_DFL;
}

TEST_F(ProcessorExceptionDeliveryTest, CatchesTheFourSignalsOnTheirOwnStackAndLeavesInterruptsAlone)
{
    struct sigaction before {};
    stopDeliveringProcessorExceptions();
    sigaction(SIGINT, nullptr, &before);
    deliverProcessorExceptionsTo(skippingFilter);
    for (int signalNumber : {SIGFPE, SIGSEGV, SIGILL, SIGBUS}) {
        struct sigaction action {};
        sigaction(signalNumber, nullptr, &action);
        EXPECT_NE(action.sa_flags & SA_SIGINFO, 0) << signalNumber;
        EXPECT_NE(action.sa_flags & SA_ONSTACK, 0) << signalNumber;
    }
    stack_t alternate{};
    sigaltstack(nullptr, &alternate);
    EXPECT_EQ(alternate.ss_flags & SS_DISABLE, 0);
    EXPECT_GE(alternate.ss_size, static_cast<std::size_t>(MINSIGSTKSZ));
    struct sigaction after {};
    sigaction(SIGINT, nullptr, &after);
    EXPECT_EQ(after.sa_handler, before.sa_handler);
}

TEST_F(ProcessorExceptionDeliveryTest, RemovalRestoresTheDefaults)
{
    stopDeliveringProcessorExceptions();
    for (int signalNumber : {SIGFPE, SIGSEGV, SIGILL, SIGBUS}) EXPECT_TRUE(hasDefaultDisposition(signalNumber));
}

// The filter sees the platform code, the address of the instruction, and the
// frame link and stack of the faulting code.
TEST_F(ProcessorExceptionDeliveryTest, IllegalInstructionReachesTheFilterWithTheFaultingContext)
{
    skipLength = illegalInstructionLength;
    IllegalInstructionRun run = runIllegalInstruction();
    ASSERT_EQ(faults, 1);
    EXPECT_EQ(delivered.code, illegalInstruction);
    EXPECT_EQ(delivered.instructionAddress, run.instruction);
    EXPECT_EQ(delivered.frameLink, run.frame);
    EXPECT_NE(delivered.stackPointer, 0u);
}

// With discardFloatingPointExceptions the thread resumes with no exception
// flag left in the floating-point state.
TEST_F(ProcessorExceptionDeliveryTest, DiscardedFloatingPointExceptionsAreClearedOnResume)
{
    skipLength = floatingPointFaultLength;
    discard = true;
    unsigned flags = floatingPointFaultThenFlags();
    ASSERT_EQ(faults, 1);
    EXPECT_EQ(delivered.code, floatingPointFaultCode);
    EXPECT_EQ(flags, 0u);
}

// An instruction probe's illegal instruction is absorbed before the filter:
// the probe fails and the thread goes on right after the instruction. Outside
// a probe the same instruction reaches the filter again.
void illegalProbe() { runIllegalInstruction(); }
void harmlessProbe() {}

TEST_F(ProcessorExceptionDeliveryTest, AProbesIllegalInstructionIsAbsorbedBeforeTheFilter)
{
    skipLength = illegalInstructionLength;
    EXPECT_FALSE(instructionRuns(illegalProbe, illegalInstructionLength));
    EXPECT_EQ(faults, 0);
    EXPECT_TRUE(instructionRuns(harmlessProbe, illegalInstructionLength));
    runIllegalInstruction();
    EXPECT_EQ(faults, 1);
}

// A processor signal that a process sends is no processor exception: the
// filter never sees it, and the process ends by the signal as any would.
struct SentSignal {
    const char* sender;
    int signalNumber;
    void (*send)(int signalNumber);
};

void PrintTo(const SentSignal& s, std::ostream* os) { *os << s.sender << " " << s.signalNumber; }

int filterThatMustNotRun(ProcessorException&) { _exit(1); }

class SentByAProcess : public testing::TestWithParam<SentSignal> {};

TEST_P(SentByAProcess, EndsTheProcessByTheSignalWithoutTheFilter)
{
    const SentSignal& s = GetParam();
    int code = runInChild([&] {
        deliverProcessorExceptionsTo(filterThatMustNotRun);
        s.send(s.signalNumber);
        return 2;
    });
    EXPECT_EQ(code, 128 + s.signalNumber);
}

void byKill(int signalNumber) { kill(getpid(), signalNumber); }
void byRaise(int signalNumber) { raise(signalNumber); }
void bySigqueue(int signalNumber) { sigqueue(getpid(), signalNumber, sigval{}); }

INSTANTIATE_TEST_SUITE_P(Senders, SentByAProcess,
                         testing::Values(SentSignal{"kill", SIGSEGV, byKill}, SentSignal{"kill", SIGFPE, byKill},
                                         SentSignal{"kill", SIGBUS, byKill}, SentSignal{"kill", SIGILL, byKill},
                                         SentSignal{"raise", SIGSEGV, byRaise},
                                         SentSignal{"sigqueue", SIGFPE, bySigqueue}));

}  // namespace

}  // namespace TEST_FILE
