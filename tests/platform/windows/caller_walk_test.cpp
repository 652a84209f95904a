// The caller walk over the unwind data: through a routine with a large frame
// (whose frame pointer points into the middle of its frame) and back to the
// routine that started the chain, level by level.

#include "platform/caller_walk.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>

namespace TEST_FILE {

namespace {

// The start of the routine that holds a code address.
std::uintptr_t routineOf(std::uintptr_t address)
{
    DWORD64 imageBase = 0;
    PRUNTIME_FUNCTION function = RtlLookupFunctionEntry(address, &imageBase, nullptr);
    return function == nullptr ? 0 : static_cast<std::uintptr_t>(imageBase + function->BeginAddress);
}

template <typename Routine>
std::uintptr_t addressOf(Routine* routine)
{
    return reinterpret_cast<std::uintptr_t>(routine);
}

constexpr int walkedLevels = 3;
std::uintptr_t walkedRoutines[walkedLevels];
int walkedCount = 0;

// The empty asm after each call keeps the call a call (no jump in its place).
[[gnu::noinline]] void walkFromHere()
{
    CONTEXT context = {};
    RtlCaptureContext(&context);
    CallFrame frame = {context.Rip, context.Rsp, context.Rbp};
    walkedCount = 0;
    while (walkedCount < walkedLevels && stepToCaller(frame))
        walkedRoutines[walkedCount++] = routineOf(frame.instructionAddress);
}

[[gnu::noinline]] void smallFrame()
{
    walkFromHere();
    asm volatile("");
}

[[gnu::noinline]] void largeFrame()
{
    volatile char pad[4000];
    pad[0] = 1;
    smallFrame();
    pad[1] = pad[0];
    asm volatile("");
}

[[gnu::noinline]] void chainTop()
{
    largeFrame();
    asm volatile("");
}

[[gnu::noinline]] CallFrame askForCallerOfCaller()
{
    CallFrame frame = callerOfCaller();
    asm volatile("");
    return frame;
}

[[gnu::noinline]] CallFrame outerRoutine()
{
    CallFrame frame = askForCallerOfCaller();
    asm volatile("");
    return frame;
}

class WindowsCallerWalk : public testing::Test {
protected:
    void SetUp() override
    {
        ULONG_PTR lowest = 0;
        ULONG_PTR highest = 0;
        GetCurrentThreadStackLimits(&lowest, &highest);
        recordStackTop(reinterpret_cast<void*>(highest));
        setWalkFloor(0);
    }
};

TEST_F(WindowsCallerWalk, FollowsEveryLevelThroughALargeFrame)
{
    chainTop();
    ASSERT_EQ(walkedCount, walkedLevels);
    EXPECT_EQ(walkedRoutines[0], addressOf(smallFrame));
    EXPECT_EQ(walkedRoutines[1], addressOf(largeFrame));
    EXPECT_EQ(walkedRoutines[2], addressOf(chainTop));
}

TEST_F(WindowsCallerWalk, CallerOfCallerIsTheReturnPointIntoTheOuterRoutine)
{
    CallFrame frame = outerRoutine();
    EXPECT_EQ(routineOf(frame.instructionAddress), addressOf(outerRoutine));
    EXPECT_NE(frame.stackPointer, 0u);
}

// A level whose stack pointer lies outside the stack is never read.
TEST_F(WindowsCallerWalk, ALevelOutsideTheStackEndsTheWalk)
{
    CallFrame frame = {addressOf(chainTop), 0x1000, 0};
    EXPECT_FALSE(stepToCaller(frame));
    EXPECT_EQ(frame.stackPointer, 0x1000u);
}

}  // namespace

}  // namespace TEST_FILE
