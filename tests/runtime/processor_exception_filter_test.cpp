/*
 * Hands made-up exceptions straight to the processor exception filter and checks its two results:
 * the exception record, rewritten so that execution resumes elsewhere, and the slot it fills among
 * the deferred stops. The slot count and the walk floor are globals shared with the code under
 * test, so the fixture resets both around each test. The last test covers the other half, where a
 * deferred stop is taken and ends the process, which is why it runs as a GoogleTest exit test.
 */
#include "runtime/processor_exceptions.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/caller_walk.h"
#include "platform/prefetch_instruction.h"
#include "runtime/deferred_stops.h"

namespace TEST_FILE {

namespace {

// The stack pointer lies 0x1000 below the frame, as on a stack that grows down, and the three
// values differ, so a mix-up of fields shows in the comparisons.
constexpr std::uintptr_t faultInstruction = 0x401234;
constexpr std::uintptr_t faultFrame = 0x7ffcf000;
constexpr std::uintptr_t faultStack = 0x7ffce000;

// x86 code: prefetcht0 (%rax), and a load.
const std::uint8_t prefetchBytes[16] = {0x0F, 0x18, 0x00, 0x90};
const std::uint8_t moveBytes[16] = {0x8B, 0x07, 0x90, 0x90};

std::uintptr_t resumeIntoStopAddress() { return reinterpret_cast<std::uintptr_t>(&resumeIntoStop); }

class ProcessorExceptionFilterTest : public testing::Test {
protected:
    void SetUp() override { clearState(); }
    void TearDown() override { clearState(); }

    // With the count at 0 the next stop lands in slot 0; the contents of the slots stay as they
    // were. Without this reset, the full count set by one test would make the filter refuse the
    // exceptions of the next.
    static void clearState()
    {
        deferredStopCount = 0;
        setWalkFloor(0);
    }

    static ProcessorException exceptionAt(ExceptionCode code, std::uintptr_t instruction = faultInstruction)
    {
        // The flag starts false, so a true after the call is the filter's doing.
        return {code, instruction, faultFrame, faultStack, false};
    }

    static void expectSlot(int slot, std::uintptr_t address, std::uint8_t number, bool reset)
    {
        EXPECT_EQ(deferredStops.fault[slot].instructionAddress, address);
        EXPECT_EQ(deferredStops.errorNumber[slot], number);
        EXPECT_EQ(deferredStops.needsFloatingPointReset[slot], reset);
        // The report's walk starts at the faulting level, on the stack of the fault.
        EXPECT_EQ(deferredStops.fault[slot].stackPointer, faultStack);
        EXPECT_EQ(deferredStops.fault[slot].framePointer, faultFrame);
    }
};

TEST_F(ProcessorExceptionFilterTest, StopResumesInResumeIntoStopOnTheFaultingStack)
{
    ProcessorException exception = exceptionAt(floatOverflow);
    EXPECT_EQ(processorExceptionFilter(exception), exceptionContinueExecution);
    EXPECT_EQ(exception.instructionAddress, resumeIntoStopAddress());
    EXPECT_EQ(exception.stackPointer, faultStack);
    EXPECT_EQ(exception.frameLink, faultFrame);
    EXPECT_TRUE(exception.discardFloatingPointExceptions);
    ASSERT_EQ(deferredStopCount, 1);
    expectSlot(0, faultInstruction, 205, true);
}

TEST_F(ProcessorExceptionFilterTest, FurtherExceptionTakesTheNextSlot)
{
    ProcessorException first = exceptionAt(floatOverflow);
    // The second fault lies at 0x401274 and needs no floating-point reset, so a filter that
    // overwrote slot 0 or copied its fields would fail one of the two slot checks.
    ProcessorException second = exceptionAt(privilegedInstruction, faultInstruction + 0x40);
    processorExceptionFilter(first);
    processorExceptionFilter(second);
    ASSERT_EQ(deferredStopCount, 2);
    expectSlot(0, faultInstruction, 205, true);
    expectSlot(1, faultInstruction + 0x40, 218, false);
}

TEST_F(ProcessorExceptionFilterTest, StackOverflowMovesToTheEmergencyStackAndKeepsTheFramesReadable)
{
    ProcessorException exception = exceptionAt(stackOverflow);
    EXPECT_EQ(processorExceptionFilter(exception), exceptionContinueExecution);
    EXPECT_EQ(exception.instructionAddress, resumeIntoStopAddress());
    // The overflowed stack has no room left to run the stop on, so only the stack pointer moves;
    // the frame link still points into the old stack, where the caller walk has to start.
    EXPECT_EQ(exception.stackPointer, emergencyStackTop());
    EXPECT_EQ(exception.stackPointer % 16, 0u);
    EXPECT_EQ(exception.frameLink, faultFrame);
    // The stack pointer now lies on another stack and no longer bounds the old one from below, so
    // the floor records where the old one had got to; faultFrame, 0x1000 higher, stays within the
    // walk's range.
    EXPECT_EQ(walkFloor(), faultStack);
    expectSlot(0, faultInstruction, 202, false);
}

TEST_F(ProcessorExceptionFilterTest, AllSlotsTakenLeavesTheExceptionToThePlatform)
{
    // Only the count is set, which is enough to make the slots look taken. The filter must then
    // leave the record as it was and not raise the count past the maximum.
    deferredStopCount = maxDeferredStops;
    ProcessorException exception = exceptionAt(accessViolation);
    EXPECT_EQ(processorExceptionFilter(exception), exceptionContinueSearch);
    EXPECT_EQ(exception.instructionAddress, faultInstruction);
    EXPECT_EQ(exception.stackPointer, faultStack);
    EXPECT_FALSE(exception.discardFloatingPointExceptions);
    EXPECT_EQ(deferredStopCount, maxDeferredStops);
}

// (An instruction probe's refusal never reaches the filter: the platform
// absorbs it, platform/exception_filter/instruction_probe.h.)
TEST_F(ProcessorExceptionFilterTest, IllegalInstructionStops)
{
    ProcessorException exception = exceptionAt(illegalInstruction);
    EXPECT_EQ(processorExceptionFilter(exception), exceptionContinueExecution);
    EXPECT_EQ(exception.instructionAddress, resumeIntoStopAddress());
    expectSlot(0, faultInstruction, 216, true);
}

// The filter reads the instruction bytes at the faulting address itself.
TEST_F(ProcessorExceptionFilterTest, AccessViolationAtPrefetchResumesAtTheSameInstruction)
{
    auto prefetch = reinterpret_cast<std::uintptr_t>(prefetchBytes);
    // A prefetch is only a hint, so its fault must not stop the program: the filter resumes at the
    // same address and takes no slot.
    if (!isPrefetchInstruction(prefetch)) GTEST_SKIP() << "no prefetch faults on this processor (not x86)";
    ProcessorException exception = exceptionAt(accessViolation, prefetch);
    EXPECT_EQ(processorExceptionFilter(exception), exceptionContinueExecution);
    EXPECT_EQ(exception.instructionAddress, prefetch);
    EXPECT_EQ(deferredStopCount, 0);

    auto move = reinterpret_cast<std::uintptr_t>(moveBytes);
    // The count is still 0 here, so the fault of the load goes to slot 0, with the address of
    // moveBytes in it.
    exception = exceptionAt(accessViolation, move);
    EXPECT_EQ(processorExceptionFilter(exception), exceptionContinueExecution);
    EXPECT_EQ(exception.instructionAddress, resumeIntoStopAddress());
    expectSlot(0, move, 216, true);
}

// resumeIntoStop takes the newest slot: its number becomes the exit code.
TEST_F(ProcessorExceptionFilterTest, DeferredStopTakesTheNewestSlot)
{
    // The two numbers differ so that the exit code tells which slot was taken: 205 from slot 1,
    // not 216 from slot 0.
    deferStop({faultInstruction, faultStack, faultFrame}, 216, true);
    deferStop({faultInstruction + 8, faultStack, faultFrame}, 205, true);
    EXPECT_EXIT(takeDeferredStop(), testing::ExitedWithCode(205), "");
}

}  // namespace

}  // namespace TEST_FILE
