// The end of the process goes through the system call table, so a test build
// can end a run in its own way; a replacement that returns still ends it.

#include <gtest/gtest.h>

#include "platform/process_control.h"
#include "platform/posix/system_calls.h"
#include "support/child_process.h"

namespace TEST_FILE {

namespace {

void exitOneHigher(int code) { realSystemCalls.exit(code + 1); }

void returnAtOnce(int) {}

TEST(ProcessExit, TheExitGoesThroughTheTable)
{
    int code = runInChild([] {
        systemCalls.exit = exitOneHigher;
        exitWithCode(41);
        return 0;
    });
    EXPECT_EQ(code, 42);
}

TEST(ProcessExit, AReplacementThatReturnsStillEndsTheProcessWithTheCode)
{
    int code = runInChild([] {
        systemCalls.exit = returnAtOnce;
        exitWithCode(41);
        return 0;
    });
    EXPECT_EQ(code, 41);
}

}  // namespace

}  // namespace TEST_FILE
