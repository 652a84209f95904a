// A stream on a device that is always full: every write-out fails.
// POSIX only: it has no such device (tests/platform/windows writes to a pipe without reader).

#include <gtest/gtest.h>

#include <cstdint>

#include "support/stream_fixture.h"
#include "textio/stream_buffer.h"

namespace TEST_FILE {

namespace {

class FullDeviceTest : public StreamTest {};

TEST_F(FullDeviceTest, AFailedWriteOutIs101AndEmptiesTheBuffer)
{
    TextStream full;
    openWriting(full, "/dev/full");
    ASSERT_EQ(pendingIoError, 0);
    EXPECT_TRUE(full.flushAfterWrite) << "a character device";
    putBytes(full, reinterpret_cast<const std::uint8_t*>("abc"), 3);
    writeOutBuffer(full);
    EXPECT_EQ(pendingIoError, 101);
    EXPECT_EQ(full.position, 0);
    pendingIoError = 0;
    closeStream(full);
}

}  // namespace

}  // namespace TEST_FILE
