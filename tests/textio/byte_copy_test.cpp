// The copy of a few bytes without a call: every count from none to well past
// its widest move copies exactly that many bytes, and writes nothing beyond.

#include "textio/byte_copy.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace TEST_FILE {

namespace {

TEST(CopyBytes, CopiesExactlyTheCountGivenAndNothingBeyond)
{
    constexpr int largest = 80;
    constexpr std::uint8_t untouched = 0xEE;
    std::uint8_t source[largest];
    for (int i = 0; i < largest; i++) source[i] = static_cast<std::uint8_t>(i + 1);
    for (int count = 0; count <= largest - 8; count++) {
        std::uint8_t destination[largest];
        for (std::uint8_t& byte : destination) byte = untouched;
        copyBytes(destination + 4, source, count);
        for (int i = 0; i < largest; i++) {
            bool copied = i >= 4 && i < 4 + count;
            EXPECT_EQ(destination[i], copied ? source[i - 4] : untouched) << "count " << count << ", byte " << i;
        }
    }
}

}  // namespace

}  // namespace TEST_FILE
