#include "platform/processor_exception_delivery.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <ostream>
#include <unistd.h>

#if defined(__x86_64__)
#include "platform/x86_64/control_words.h"
#endif
#include "support/child_process.h"

namespace {

// What the filter below saw of the last exception. The filter steps over the
// faulting instruction (its length is set before each fault), so the test
// goes on right after it.
ProcessorException seen;
int faults = 0;
std::uintptr_t skipLength = 0;
bool discard = false;

int skippingFilter(ProcessorException& exception)
{
    seen = exception;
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
    stack_t alternate {};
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

// The faults each processor raises for the tests below, with the length of
// the faulting instruction (the filter steps over it).
struct IllegalInstructionRun {
    std::uintptr_t instruction;  // the address of the faulting instruction
    std::uintptr_t frame;        // the frame pointer there
};

#if defined(__x86_64__)

constexpr std::uintptr_t illegalInstructionLength = 2;  // ud2

IllegalInstructionRun runIllegalInstruction()
{
    IllegalInstructionRun run = {0, 0};
    asm volatile("leaq 1f(%%rip), %0\n\t"
                 "movq %%rbp, %1\n"
                 "1:\tud2"
                 : "=&r"(run.instruction), "=&r"(run.frame)
                 :
                 : "memory");
    return run;
}

// An unmasked x87 zero division is reported at the next waiting instruction
// (fwait, one byte), as floatDivideByZero. Gives the exception bits of the x87
// status word after the resume.
constexpr std::uintptr_t floatingPointFaultLength = 1;
constexpr ExceptionCode floatingPointFaultCode = floatDivideByZero;

unsigned floatingPointFaultThenFlags()
{
    std::uint16_t unmasked = defaultX87ControlWord;
    std::uint16_t status = 0xFFFF;
    asm volatile("fninit\n\t"
                 "fldcw %1\n\t"
                 "fld1\n\t"
                 "fldz\n\t"
                 "fdivrp\n\t"
                 "fwait\n\t"
                 "fnstsw %0\n\t"
                 "fninit"
                 : "=m"(status)
                 : "m"(unmasked)
                 : "memory", "st", "st(1)");
    return status & 0x80FFu;
}

#elif defined(__aarch64__)

constexpr std::uintptr_t illegalInstructionLength = 4;  // udf #0

IllegalInstructionRun runIllegalInstruction()
{
    IllegalInstructionRun run = {0, 0};
    asm volatile("adr %0, 1f\n\t"
                 "mov %1, x29\n"
                 "1:\tudf #0"
                 : "=&r"(run.instruction), "=&r"(run.frame)
                 :
                 : "memory");
    return run;
}

// aarch64 has no floating-point traps: a zero division only sets its FPSR
// flag, and the illegal instruction right after it is the fault. Gives the
// FPSR's exception flags after the resume.
constexpr std::uintptr_t floatingPointFaultLength = 4;
constexpr ExceptionCode floatingPointFaultCode = illegalInstruction;

unsigned floatingPointFaultThenFlags()
{
    std::uint64_t status = 0xFFFF;
    asm volatile("msr fpsr, xzr\n\t"
                 "fmov d0, #1.0\n\t"
                 "movi d1, #0\n\t"
                 "fdiv d0, d0, d1\n\t"
                 "udf #0\n\t"
                 "mrs %0, fpsr"
                 : "=r"(status)
                 :
                 : "memory", "d0", "d1");
    return static_cast<unsigned>(status & 0x9F);
}

#elif defined(__riscv)

// unimp, in its four-byte form (a write to the read-only cycle counter).
constexpr std::uintptr_t illegalInstructionLength = 4;

IllegalInstructionRun runIllegalInstruction()
{
    IllegalInstructionRun run = {0, 0};
    asm volatile(".option push\n\t"
                 ".option norvc\n\t"
                 "lla %0, 1f\n\t"
                 "mv %1, s0\n"
                 "1:\tunimp\n\t"
                 ".option pop"
                 : "=&r"(run.instruction), "=&r"(run.frame)
                 :
                 : "memory");
    return run;
}

// riscv64 has no floating-point traps: a zero division only sets its fflags
// bit, and the illegal instruction right after it is the fault. Gives the
// fflags after the resume.
constexpr std::uintptr_t floatingPointFaultLength = 4;
constexpr ExceptionCode floatingPointFaultCode = illegalInstruction;

unsigned floatingPointFaultThenFlags()
{
    unsigned long flags = 0xFF;
    asm volatile(".option push\n\t"
                 ".option norvc\n\t"
                 "csrw fflags, zero\n\t"
                 "li t0, 1\n\t"
                 "fcvt.d.l ft0, t0\n\t"
                 "fmv.d.x ft1, zero\n\t"
                 "fdiv.d ft0, ft0, ft1\n\t"
                 "unimp\n\t"
                 "frflags %0\n\t"
                 ".option pop"
                 : "=r"(flags)
                 :
                 : "memory", "t0", "ft0", "ft1");
    return static_cast<unsigned>(flags & 0x1F);
}

#elif defined(__s390x__)

// Two zero bytes: an operation exception. The PSW then points past the
// instruction; the filter must see the instruction itself.
constexpr std::uintptr_t illegalInstructionLength = 2;

IllegalInstructionRun runIllegalInstruction()
{
    IllegalInstructionRun run = {0, 0};
    asm volatile("larl %0, 1f\n\t"
                 "lgr %1, %%r11\n"
                 "1:\t.short 0"
                 : "=&a"(run.instruction), "=&d"(run.frame)
                 :
                 : "memory");
    return run;
}

// The FPC enables no trap here: a zero division only sets its flag, and the
// illegal instruction right after it is the fault. Gives the FPC's flags and
// data-exception code after the resume.
constexpr std::uintptr_t floatingPointFaultLength = 2;
constexpr ExceptionCode floatingPointFaultCode = illegalInstruction;

unsigned floatingPointFaultThenFlags()
{
    unsigned control = 0xFFFFFFFF;
    asm volatile("sfpc %1\n\t"
                 "lghi %%r1, 1\n\t"
                 "cdgbr %%f2, %%r1\n\t"
                 "lzdr %%f0\n\t"
                 "ddbr %%f2, %%f0\n\t"
                 ".short 0\n\t"
                 "efpc %0"
                 : "=d"(control)
                 : "d"(0u)
                 : "memory", "r1", "f0", "f2");
    return control & 0x00F8FF00u;
}

#endif

// The filter sees the platform code, the address of the instruction, and the
// frame link and stack of the faulting code.
TEST_F(ProcessorExceptionDeliveryTest, IllegalInstructionReachesTheFilterWithTheFaultingContext)
{
    skipLength = illegalInstructionLength;
    IllegalInstructionRun run = runIllegalInstruction();
    ASSERT_EQ(faults, 1);
    EXPECT_EQ(seen.code, illegalInstruction);
    EXPECT_EQ(seen.instructionAddress, run.instruction);
    EXPECT_EQ(seen.frameLink, run.frame);
    EXPECT_NE(seen.stackPointer, 0u);
}

// With discardFloatingPointExceptions the thread resumes with no exception
// flag left in the floating-point state.
TEST_F(ProcessorExceptionDeliveryTest, DiscardedFloatingPointExceptionsAreClearedOnResume)
{
    skipLength = floatingPointFaultLength;
    discard = true;
    unsigned flags = floatingPointFaultThenFlags();
    ASSERT_EQ(faults, 1);
    EXPECT_EQ(seen.code, floatingPointFaultCode);
    EXPECT_EQ(flags, 0u);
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
