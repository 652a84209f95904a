// A file whose write-out and close both fail when its stream is closed: the
// failure is the write-out's 101, the stream is closed, and the file is no
// longer held. POSIX only: the system call table.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>

#include "platform/posix/system_calls.h"
#include "support/stream_fixture.h"
#include "textio/stream_buffer.h"

namespace TEST_FILE {

namespace {

class FailedClose : public StreamTest {
protected:
    void TearDown() override
    {
        systemCalls = realSystemCalls;
        StreamTest::TearDown();
    }
};

TEST_F(FailedClose, AfterAFailedWriteOutKeepsTheWriteOutsNumberAndReleasesTheFile)
{
    TextStream out;
    openWriting(out, dir.file("out.txt"));
    ASSERT_EQ(pendingIoError, 0);
    putBytes(out, reinterpret_cast<const std::uint8_t*>("abc"), 3);
    systemCalls.write = [](int, const void*, size_t) -> ssize_t {
        errno = EIO;
        return -1;
    };
    systemCalls.close = [](int fd) {
        realSystemCalls.close(fd);
        errno = EIO;
        return -1;
    };
    closeStream(out);
    systemCalls = realSystemCalls;
    EXPECT_EQ(pendingIoError, 101);
    EXPECT_EQ(out.state, StreamState::closed);
    EXPECT_EQ(out.handle, noHandle);

    pendingIoError = 0;
    TextStream again;
    openWriting(again, dir.file("out.txt"));
    EXPECT_EQ(pendingIoError, 0) << "the file is still held";
    closeStream(again);
}

}  // namespace

}  // namespace TEST_FILE
