// Reading the process's own memory: all of a window that is readable,
// nothing of one that reaches into a page without access, nothing at null;
// through the kernel's process_vm_readv and, where that is refused, through
// a pipe, which refuses more than it carries in one piece.

#include "platform/linux/own_memory_read.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <sys/resource.h>

#include "platform/own_memory.h"
#include "support/child_process.h"
#include "support/test_handles.h"

namespace TEST_FILE {

namespace {

using Read = bool (*)(std::uintptr_t address, std::uint8_t* bytes, int count);

bool throughPipe(std::uintptr_t address, std::uint8_t* bytes, int count)
{
    return readOwnMemoryThroughPipe(bytes, reinterpret_cast<const void*>(address), static_cast<size_t>(count)) == count;
}

class OwnMemoryRead : public testing::TestWithParam<Read> {};

TEST_P(OwnMemoryRead, ReadsAReadableWindowAndRefusesOneThatEndsInAPageWithoutAccess)
{
    GuardedPage guarded = mapGuardedPage();
    ASSERT_NE(guarded.bytes, nullptr);
    std::uint8_t* bytes = guarded.bytes;
    long page = guarded.size;
    bytes[page - 16] = 0x0F;
    bytes[page - 15] = 0x18;
    auto address = [&](long offset) { return reinterpret_cast<std::uintptr_t>(bytes + offset); };

    std::uint8_t window[16] = {};
    EXPECT_TRUE(GetParam()(address(page - 16), window, 16));
    EXPECT_EQ(window[0], 0x0F);
    EXPECT_EQ(window[1], 0x18);
    EXPECT_FALSE(GetParam()(address(page - 2), window, 16));
    EXPECT_FALSE(GetParam()(address(page), window, 16));
    EXPECT_FALSE(GetParam()(0, window, 16));
    unmapGuardedPage(guarded);
}

INSTANTIATE_TEST_SUITE_P(Ways, OwnMemoryRead, testing::Values(readOwnMemory, throughPipe));

// Nothing to read is read at once; a negative count is refused.
TEST(OwnMemoryRead, OfNoBytesSucceedsAndOfANegativeCountFails)
{
    std::uint8_t window[1] = {};
    auto address = reinterpret_cast<std::uintptr_t>(window);
    EXPECT_TRUE(readOwnMemory(address, window, 0));
    EXPECT_FALSE(readOwnMemory(address, window, -1));
}

// The pipe carries at most PIPE_BUF bytes in one piece, and needs two free
// descriptors: without either it reads nothing and says why.
TEST(OwnMemoryReadThroughPipe, RefusesMoreThanOnePieceAndFailsWithoutDescriptors)
{
    static std::uint8_t source[PIPE_BUF + 1] = {1};
    static std::uint8_t copy[PIPE_BUF + 1];
    errno = 0;
    EXPECT_EQ(readOwnMemoryThroughPipe(copy, source, sizeof source), -1);
    EXPECT_EQ(errno, EINVAL);
    int code = runInChild([] {
        struct rlimit limit {};
        if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return 90;
        struct rlimit none = {0, limit.rlim_max};
        if (setrlimit(RLIMIT_NOFILE, &none) != 0) return 91;
        errno = 0;
        ssize_t copied = readOwnMemoryThroughPipe(copy, source, 1);
        int error = errno;
        setrlimit(RLIMIT_NOFILE, &limit);
        return (copied == -1 ? 0 : 1) + (error == EMFILE ? 0 : 2);
    });
    EXPECT_EQ(code, 0);
}

}  // namespace

}  // namespace TEST_FILE
