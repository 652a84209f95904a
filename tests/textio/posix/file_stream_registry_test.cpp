// The streams open for writing that a stop writes out: each registered once
// however often it is opened, up to eight at once; a stream closed after a
// failed write-out marks its handle, until a stream opens on that handle
// again. POSIX only: the device that is always full, and a handle reused by number.

#include "textio/file_stream_registry.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <string>
#include <unistd.h>

#include "support/stream_fixture.h"
#include "textio/stream_buffer.h"

namespace TEST_FILE {

namespace {

class FileStreamRegistry : public StreamTest {
protected:
    void put(TextStream& stream, const std::string& text)
    {
        putBytes(stream, reinterpret_cast<const std::uint8_t*>(text.data()), static_cast<std::int32_t>(text.size()));
    }
};

TEST_F(FileStreamRegistry, AStopWritesOutEveryStreamOpenForWritingUpToEight)
{
    TextStream streams[9];
    for (int i = 0; i < 9; i++) {
        openWriting(streams[i], dir.file("out" + std::to_string(i)));
        ASSERT_EQ(pendingIoError, 0);
        put(streams[i], "listing " + std::to_string(i));
    }
    registerFileStream(streams[0]);  // a second time: still written out once
    writeOutOpenFileStreams(standardOutput);
    for (int i = 0; i < 8; i++)
        EXPECT_EQ(readFile(dir.file("out" + std::to_string(i))), "listing " + std::to_string(i));
    EXPECT_EQ(readFile(dir.file("out8")), "") << "a ninth stream has no place";
    for (TextStream& stream : streams) closeStream(stream);
    EXPECT_EQ(readFile(dir.file("out8")), "listing 8");
}

// The console's bytes are not handed to a handle whose write-out failed,
// even after its stream was closed; a file opened later on the same number
// is written out as any other.
TEST_F(FileStreamRegistry, AHandleThatFailedIsWrittenOutAgainOnceAStreamOpensOnIt)
{
    TextStream full;
    openWriting(full, "/dev/full");
    ASSERT_EQ(pendingIoError, 0);
    put(full, "lost");
    writeOutBuffer(full);
    ASSERT_EQ(pendingIoError, 101);
    pendingIoError = 0;
    PlatformHandle failed = full.handle;
    closeStream(full);  // a device: the handle stays open, marked as failed

    int file = open(dir.file("later.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(file, 0);
    ASSERT_EQ(dup2(file, static_cast<int>(failed)), static_cast<int>(failed));
    close(file);
    TextStream later{};
    later.state = StreamState::writing;
    later.handle = failed;
    put(later, "kept");
    registerFileStream(later);
    writeOutOpenFileStreams(standardOutput);
    EXPECT_EQ(readFile(dir.file("later.txt")), "kept");
    forgetFileStream(later);
    close(static_cast<int>(failed));
}

}  // namespace

}  // namespace TEST_FILE
