#include "platform/floating_point_trap.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <unistd.h>

#include "platform/processor_exception_delivery.h"
#include "support/child_process.h"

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
// record links to that frame (x86-64: the record lies right below that stack
// pointer; riscv64: the frame pointer is that stack pointer, the link below
// it; s390x: the frame address is that stack pointer, and r11 is saved in the
// save area above it, at offset 88).
[[noreturn]] void landing()
{
    auto frame = reinterpret_cast<std::uintptr_t*>(__builtin_frame_address(0));
    bool sawTheLevel = seen.code == floatOverflow && seen.instructionAddress == raisedFor.instructionAddress &&
                       seen.stackPointer == raisedFor.stackPointer && seen.frameLink == raisedFor.framePointer;
    auto frameAddress = reinterpret_cast<std::uintptr_t>(frame);
#if defined(__riscv)
    bool linked = frame[-2] == raisedFor.framePointer && frameAddress == raisedFor.stackPointer;
#elif defined(__s390x__)
    bool linked = frame[11] == raisedFor.framePointer && frameAddress == raisedFor.stackPointer;
#else
    bool linked = frame[0] == raisedFor.framePointer;
#endif
#if defined(__x86_64__)
    linked = linked && frameAddress + sizeof(void*) == raisedFor.stackPointer;
#endif
    _exit(sawTheLevel ? (linked ? 0 : 3) : 2);
}

// A level on the child's own stack, well below the frames in use, aligned as
// a routine finds its stack at its first instruction (the landing starts
// with it).
CallFrame levelBelowHere()
{
    auto here = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
    std::uintptr_t stack = ((here - 4096) & ~std::uintptr_t{15}) - sizeof(void*);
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
