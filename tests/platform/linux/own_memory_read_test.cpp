// Reading the process's own memory: all of a window that is readable,
// nothing of one that reaches into a page without access, nothing at null;
// through the kernel's process_vm_readv and, where that is refused, through
// a pipe.

#include "platform/linux/own_memory_read.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/own_memory.h"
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

}  // namespace

}  // namespace TEST_FILE
