#include "platform/floating_point_trap.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <unistd.h>

#include "../processor_faults.h"
#include "platform/processor_exception_delivery.h"
#include "support/child_process.h"

namespace TEST_FILE {

namespace {

// What the filter saw, and the level the trap was raised for.
ProcessorException seen;
CallFrame raisedFor;

[[noreturn]] void landing();

int redirectingFilter(ProcessorException& exception)
{
    seen = exception;
    exception.instructionAddress = reinterpret_cast<std::uintptr_t>(&landing);
    return exceptionContinueExecution;
}

int searchingFilter(ProcessorException&) { return exceptionContinueSearch; }

// Reached by a jump with the level's stack and frame pointers: its frame
// record lies where its prologue leaves it for that stack pointer and links
// to that frame.
[[noreturn]] void landing()
{
    auto frame = reinterpret_cast<std::uintptr_t*>(__builtin_frame_address(0));
    bool sawTheLevel = seen.code == floatOverflow && seen.instructionAddress == raisedFor.instructionAddress &&
                       seen.stackPointer == raisedFor.stackPointer && seen.frameLink == raisedFor.framePointer;
    bool linked =
        frameRecordOfEntry(reinterpret_cast<std::uintptr_t>(frame), raisedFor.stackPointer, raisedFor.framePointer);
    _exit(sawTheLevel ? (linked ? 0 : 3) : 2);
}

// A level on the child's own stack, well below the frames in use, aligned as
// a routine finds its stack at its first instruction (the landing starts
// with it).
CallFrame levelBelowHere()
{
    auto here = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
    std::uintptr_t stack = entryStackPointerBelow(here - 4096);
    return {0x401234, stack, here};
}

TEST(FloatingPointTrap, TheFilterSeesTheLevelAndTheThreadContinuesWhereItSays)
{
    int code = runInChild([]() -> int {
        deliverProcessorExceptionsTo(redirectingFilter);
        raisedFor = levelBelowHere();
        raiseFloatingPointTrap(floatOverflow, raisedFor);
    });
    EXPECT_EQ(code, 0);
}

// Unhandled, the trap ends the process as an unhandled SIGFPE would.
TEST(FloatingPointTrap, WithoutAFilterThatResumesTheProcessEndsBySigfpe)
{
    int withoutFilter = runInChild([]() -> int { raiseFloatingPointTrap(floatDivideByZero, levelBelowHere()); });
    EXPECT_EQ(withoutFilter, 128 + SIGFPE);
    int searching = runInChild([]() -> int {
        deliverProcessorExceptionsTo(searchingFilter);
        raiseFloatingPointTrap(floatInvalidOperation, levelBelowHere());
    });
    EXPECT_EQ(searching, 128 + SIGFPE);
}

}  // namespace

}  // namespace TEST_FILE
