// Reading the process's own memory with ReadProcessMemory: all of a window
// that is readable, nothing of one that reaches into a page without access,
// nothing when the call fails or copies only a part.

#include "platform/own_memory.h"

#include <gtest/gtest.h>
#include <windows.h>

#include "platform/windows/system_calls.h"
#include "support/test_handles.h"

namespace TEST_FILE {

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

SIZE_T copiedByFake = 0;

BOOL WINAPI partialRead(HANDLE, LPCVOID, LPVOID, SIZE_T, SIZE_T* copied)
{
    *copied = copiedByFake;
    SetLastError(ERROR_PARTIAL_COPY);
    return copiedByFake > 0;
}

TEST(WindowsOwnMemory, AFailedOrPartialReadProcessMemoryIsNoRead)
{
    static const std::uint8_t readable[16] = {1, 2, 3};
    std::uint8_t window[16] = {};
    auto address = reinterpret_cast<std::uintptr_t>(readable);
    systemCalls.readProcessMemory = partialRead;
    for (SIZE_T copied : {SIZE_T{0}, SIZE_T{8}}) {
        copiedByFake = copied;
        EXPECT_FALSE(readOwnMemory(address, window, 16)) << copied << " bytes copied";
    }
    systemCalls = realSystemCalls;
    EXPECT_TRUE(readOwnMemory(address, window, 16));
    EXPECT_EQ(window[2], 3);
}

}  // namespace

}  // namespace TEST_FILE
