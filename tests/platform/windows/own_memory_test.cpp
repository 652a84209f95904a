// Reading the process's own memory with ReadProcessMemory: all of a window
// that is readable, nothing of one that reaches into a page without access.

#include "platform/own_memory.h"

#include <gtest/gtest.h>
#include <windows.h>

#include "support/test_handles.h"

namespace {

TEST(WindowsOwnMemory, ReadsAReadableWindowAndRefusesOneThatEndsInAPageWithoutAccess)
{
    GuardedPage guarded = mapGuardedPage();
    ASSERT_NE(guarded.bytes, nullptr);
    std::uint8_t* bytes = guarded.bytes;
    SIZE_T page = static_cast<SIZE_T>(guarded.size);
    bytes[page - 16] = 0x0F;
    bytes[page - 15] = 0x18;
    auto address = [&](SIZE_T offset) { return reinterpret_cast<std::uintptr_t>(bytes + offset); };

    std::uint8_t window[16] = {};
    EXPECT_TRUE(readOwnMemory(address(page - 16), window, 16));
    EXPECT_EQ(window[0], 0x0F);
    EXPECT_EQ(window[1], 0x18);
    EXPECT_FALSE(readOwnMemory(address(page - 2), window, 16));
    EXPECT_FALSE(readOwnMemory(address(page), window, 16));
    EXPECT_FALSE(readOwnMemory(0, window, 16));
    unmapGuardedPage(guarded);
}

}  // namespace
