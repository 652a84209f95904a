// Moving bytes over ReadFile and WriteFile, and what the streams make of the
// real failures of a pipe: a reader whose writer has gone sees the end of the
// data, a writer whose reader has gone fails with 101. Through the system
// call table: every other read failure is its own number, and a write that
// takes part of the bytes is continued.

#include "platform/file_transfer.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/error_numbers.h"
#include "platform/windows/system_calls.h"
#include "support/stream_fixture.h"
#include "support/test_handles.h"
#include "textio/stream_buffer.h"

namespace TEST_FILE {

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

// The system call table with entries replaced for one test, put back
// afterwards.
class WindowsSystemCalls : public ::testing::Test {
protected:
    void TearDown() override { systemCalls = realSystemCalls; }
};

DWORD readFailure = 0;

BOOL WINAPI failingRead(HANDLE, LPVOID, DWORD, LPDWORD read, LPOVERLAPPED)
{
    *read = 0;
    SetLastError(readFailure);
    return FALSE;
}

TEST_F(WindowsSystemCalls, OnlyABrokenPipeEndsTheDataAndEveryOtherReadFailureIsItsNumber)
{
    struct {
        DWORD lastError;
        std::uint32_t expected;
    } cases[] = {
        {ERROR_BROKEN_PIPE, errorSuccess}, {ERROR_NOT_READY, 21},    {ERROR_IO_DEVICE, 1117},
        {ERROR_INVALID_HANDLE, 6},         {ERROR_ACCESS_DENIED, 5}, {0, errorGeneralFailure},
    };
    TestPipe pipe;
    ASSERT_TRUE(pipe.put("kept"));
    systemCalls.readFile = failingRead;
    for (const auto& c : cases) {
        readFailure = c.lastError;
        std::uint8_t buffer[16];
        TransferResult read = readHandle(pipe.readEnd(), buffer, 16);
        EXPECT_EQ(read.error, c.expected) << "GetLastError " << c.lastError;
        EXPECT_EQ(read.count, 0);
    }
}

// At most three bytes a call, or none at all.
DWORD writeLimit = 0;

BOOL WINAPI limitedWrite(HANDLE handle, LPCVOID bytes, DWORD count, LPDWORD written, LPOVERLAPPED overlapped)
{
    return realSystemCalls.writeFile(handle, bytes, count < writeLimit ? count : writeLimit, written, overlapped);
}

TEST_F(WindowsSystemCalls, AWriteThatTakesPartOfTheBytesIsContinuedAndOneThatTakesNoneFails)
{
    TestPipe pipe;
    systemCalls.writeFile = limitedWrite;
    writeLimit = 3;
    TransferResult written = writeHandle(pipe.writeEnd(), rawBytes("abcdefghij"), 10);
    EXPECT_EQ(written.count, 10);
    EXPECT_EQ(written.error, errorSuccess);
    EXPECT_EQ(pipe.take(256), "abcdefghij");
    writeLimit = 0;
    written = writeHandle(pipe.writeEnd(), rawBytes("abc"), 3);
    EXPECT_EQ(written.count, 0);
    EXPECT_EQ(written.error, errorWriteFault);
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

}  // namespace TEST_FILE
