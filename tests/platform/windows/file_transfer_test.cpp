// Moving bytes over ReadFile and WriteFile, and what the streams make of the
// real failures of a pipe: a reader whose writer has gone sees the end of the
// data, a writer whose reader has gone fails with 101.

#include "platform/file_transfer.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/error_numbers.h"
#include "support/stream_fixture.h"
#include "support/test_handles.h"
#include "textio/stream_buffer.h"

namespace {

const std::uint8_t* rawBytes(const char* text) { return reinterpret_cast<const std::uint8_t*>(text); }

TEST(WindowsTransfer, BytesWrittenToAPipeAreReadBackAndAGoneWriterIsTheEnd)
{
    TestPipe pipe;
    TransferResult written = writeHandle(pipe.writeEnd(), rawBytes("abc\r\n"), 5);
    EXPECT_EQ(written.count, 5);
    EXPECT_EQ(written.error, errorSuccess);
    pipe.closeWriteEnd();
    std::uint8_t buffer[256] = {};
    TransferResult read = readHandle(pipe.readEnd(), buffer, 256);
    EXPECT_EQ(read.count, 5);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), 5), "abc\r\n");
    read = readHandle(pipe.readEnd(), buffer, 256);
    EXPECT_EQ(read.count, 0);
    EXPECT_EQ(read.error, errorSuccess);
}

class WindowsPipeStream : public StreamTest {
protected:
    // A stream open on one end of a pipe, as a standard stream is opened.
    static TextStream streamOn(PlatformHandle handle, StreamState state)
    {
        TextStream stream{};
        bindName(stream, bytesOf(std::string()));
        stream.state = state;
        stream.handle = handle;
        return stream;
    }
};

TEST_F(WindowsPipeStream, AReadingStreamWhoseWriterHasGoneIsAtTheEndWithNoCode)
{
    TestPipe pipe;
    pipe.closeWriteEnd();
    TextStream stream = streamOn(pipe.readEnd(), StreamState::reading);
    EXPECT_TRUE(beginRead(stream));
    EXPECT_EQ(stream.fillLevel, 0);
    EXPECT_EQ(pendingIoError, 0);
}

TEST_F(WindowsPipeStream, AWriteOutToAPipeWhoseReaderHasGoneStopsWith101)
{
    TestPipe pipe;
    pipe.closeReadEnd();
    TextStream stream = streamOn(pipe.writeEnd(), StreamState::writing);
    putBytes(stream, rawBytes("lost\r\n"), 6);
    EXPECT_EQ(pendingIoError, 0);
    flushStream(stream);
    EXPECT_EQ(pendingIoError, 101);
    EXPECT_EQ(stream.position, 0);
}

// The same file named for reading and for writing: the second open is
// refused (sharing violation 32), which the streams report as 5.
TEST_F(WindowsPipeStream, TheSameFileOpenedTwiceGives5AndKeepsItsBytes)
{
    writeFile(dir.file("in.txt"), "kept\r\n");
    TextStream input;
    TextStream output;
    openReading(input, dir.file("in.txt"));
    ASSERT_EQ(pendingIoError, 0);
    openWriting(output, dir.path() + "\\sub\\..\\IN.TXT");
    EXPECT_EQ(pendingIoError, 5);
    EXPECT_EQ(output.state, StreamState::closed);
    pendingIoError = 0;
    closeStream(input);
    EXPECT_EQ(readFile(dir.file("in.txt")), "kept\r\n");
}

}  // namespace
