// Streams: states and their codes, the pending rule, buffering in whole
// 256-byte pieces, and names with either folder separator.

#include <gtest/gtest.h>
#include <filesystem>
#include <string>

#include "platform/handle_close.h"
#include "platform/handle_info.h"
#include "support/stream_fixture.h"
#include "support/test_handles.h"
#include "textio/line_io.h"
#include "textio/map_system_error.h"
#include "textio/stream_buffer.h"

namespace TEST_FILE {

namespace {

// Most tests here set pendingIoError back to 0 by hand after an expected failure, because open,
// close and flush do nothing while a code is pending.
class TextStreamTest : public StreamTest {};

TEST_F(TextStreamTest, ADiskFileGetsWholeBuffersAndTheRestAtClose)
{
    // The 600 bytes arrive as 255 + 1 + 1 + 343. The file's size steps through 0, 256 and 512, and
    // the last 88 bytes reach it only at the close.
    TextStream out;
    std::string name = dir.file("out.txt");
    openWriting(out, name);
    ASSERT_EQ(pendingIoError, 0);
    EXPECT_FALSE(out.flushAfterWrite);
    std::string bytes(600, 'x');
    // The digits repeat every 10 bytes, and 256 is no multiple of 10, so a buffer lost, repeated
    // or written out of order changes the text compared at the end.
    for (size_t i = 0; i < bytes.size(); i++) bytes[i] = static_cast<char>('0' + i % 10);

    writeText(out, {reinterpret_cast<const std::uint8_t*>(bytes.data()), 255}, 0);
    writeChar(out, bytes[255], 0);
    EXPECT_EQ(fileSizeOf(out.handle), 0) << "256 bytes stay in the buffer";
    writeChar(out, bytes[256], 0);
    EXPECT_EQ(fileSizeOf(out.handle), 256) << "the 257th byte hands the first 256 over";
    writeText(out, {reinterpret_cast<const std::uint8_t*>(bytes.data()) + 257, 343}, 0);
    EXPECT_EQ(fileSizeOf(out.handle), 512);
    closeStream(out);
    EXPECT_EQ(pendingIoError, 0);
    EXPECT_EQ(readFile(name), bytes);
    EXPECT_EQ(out.state, StreamState::closed);
}

TEST_F(TextStreamTest, OpeningForWritingEmptiesTheFileAtOnce)
{
    std::string name = dir.file("out.txt");
    writeFile(name, "old contents");
    TextStream out;
    openWriting(out, name);
    // Checked before the close and with nothing written, so it is the open itself that empties the
    // file.
    EXPECT_EQ(fileSizeOf(out.handle), 0);
    closeStream(out);
    EXPECT_EQ(readFile(name), "");
}

// Either separator, or both mixed, reaches the same file, for reading and for
// writing; the stream keeps the name as it was given.
TEST_F(TextStreamTest, EitherSeparatorOpensTheSameFileAndTheNameStaysAsGiven)
{
    std::filesystem::create_directories(dir.file("sub/deeper"));
    const char* spellings[] = {"/sub/deeper/in.txt", "\\sub\\deeper\\in.txt", "/sub\\deeper/in.txt",
                               "\\sub/deeper\\in.txt"};
    for (const char* spelling : spellings) {
        std::string name = dir.path() + spelling;
        // Written anew for each spelling, since the pass before left "new" in the file and would
        // hide a write that went elsewhere.
        writeFile(dir.file("sub/deeper/in.txt"), "old bytes");
        TextStream in;
        openReading(in, name);
        ASSERT_EQ(pendingIoError, 0) << spelling;
        EXPECT_EQ(std::string(in.name), name);
        closeStream(in);

        TextStream out;
        openWriting(out, name);
        ASSERT_EQ(pendingIoError, 0) << spelling;
        EXPECT_EQ(std::string(out.name), name);
        writeCharArray(out, "new", 0);
        closeStream(out);
        // Read back through one fixed spelling: where a backslash is an ordinary character in a
        // name, an unconverted name would have created another file and left this one with its old
        // bytes.
        EXPECT_EQ(readFile(dir.file("sub/deeper/in.txt")), "new") << spelling;
    }
}

TEST_F(TextStreamTest, AFailedOpenLeavesTheStreamClosedAndItCanOpenAgain)
{
    TextStream in;
    openReading(in, dir.file("missing.txt"));
    EXPECT_EQ(pendingIoError, 2);
    EXPECT_EQ(in.state, StreamState::closed);
    pendingIoError = 0;
    writeFile(dir.file("missing.txt"), "now here");
    // No name is given here: the stream kept the one bound by the failed open.
    openForReading(in);
    EXPECT_EQ(pendingIoError, 0);
    EXPECT_EQ(in.state, StreamState::reading);
    closeStream(in);
}

TEST_F(TextStreamTest, TheSameFileForInputAndOutputIsFiveAndTheInputStays)
{
    std::string name = dir.file("in.txt");
    writeFile(name, "smith\n20 3.5\n");
    TextStream in, out;
    openReading(in, name);
    ASSERT_EQ(pendingIoError, 0);
    openWriting(out, name);
    EXPECT_EQ(pendingIoError, 5);
    EXPECT_EQ(out.state, StreamState::closed);
    pendingIoError = 0;
    closeStream(in);
    // The contents are intact, so the refused open for writing did not empty the file before it
    // failed.
    EXPECT_EQ(readFile(name), "smith\n20 3.5\n");
}

// Opening a stream that is open closes it first: the file it read is
// released, and the same name opens for writing, emptied.
TEST_F(TextStreamTest, OpeningAnOpenStreamClosesItFirst)
{
    std::string name = dir.file("data.txt");
    writeFile(name, "old");
    TextStream stream;
    openReading(stream, name);
    ASSERT_EQ(pendingIoError, 0);
    // Without the close first, the stream's own reading handle would get the open refused with 5,
    // as in the test above.
    openForWriting(stream);
    EXPECT_EQ(pendingIoError, 0);
    EXPECT_EQ(stream.state, StreamState::writing);
    closeStream(stream);
    EXPECT_EQ(pendingIoError, 0);
    EXPECT_EQ(readFile(name), "");  // read once closed: Windows shares no file held for writing
}

TEST_F(TextStreamTest, StateCodesOfOpenCloseAndFlush)
{
    TextStream never{};
    openForReading(never);
    EXPECT_EQ(pendingIoError, 102) << "open of an unbound stream";
    pendingIoError = 0;
    closeStream(never);
    EXPECT_EQ(pendingIoError, 103) << "close of an unbound stream";
    pendingIoError = 0;

    TextStream in;
    openReadingBytes(in, "abc");
    flushStream(in);
    EXPECT_EQ(pendingIoError, 105) << "flush of a reading stream";
    pendingIoError = 0;
    closeStream(in);
    EXPECT_EQ(pendingIoError, 0);
    closeStream(in);
    EXPECT_EQ(pendingIoError, 103) << "second close";
    EXPECT_EQ(in.state, StreamState::closed);
    pendingIoError = 0;
    flushStream(in);
    EXPECT_EQ(pendingIoError, 103) << "flush of a closed stream";
}

TEST_F(TextStreamTest, WhileACodeIsPendingOpenCloseAndFlushDoNothing)
{
    std::string name = dir.file("out.txt");
    TextStream out;
    // 7 and 9 are arbitrary codes; what matters is that the calls leave them as they are.
    pendingIoError = 7;
    openWriting(out, name);
    EXPECT_FALSE(fileExists(name));
    EXPECT_EQ(out.state, StreamState::closed);
    EXPECT_EQ(pendingIoError, 7);

    pendingIoError = 0;
    // The skipped open still bound the name, so this one needs only the stream.
    openForWriting(out);
    // Three bytes stay in the buffer, so a size of 0 further down shows that neither the flush nor
    // the close handed them over; the close after the reset does.
    putBytes(out, reinterpret_cast<const std::uint8_t*>("abc"), 3);
    pendingIoError = 9;
    flushStream(out);
    closeStream(out);
    EXPECT_EQ(out.state, StreamState::writing);
    EXPECT_EQ(fileSizeOf(out.handle), 0);
    EXPECT_EQ(pendingIoError, 9);
    pendingIoError = 0;
    closeStream(out);
    EXPECT_EQ(readFile(name), "abc");
}

TEST_F(TextStreamTest, AFailedRefillIsTheMappedCodeAndReadsAsTheEnd)
{
    TextStream in;
    openReadingBytes(in, "abc");
    PlatformHandle writeOnly = openWriteOnlyNullDevice();
    ASSERT_NE(writeOnly, noHandle);
    closeHandle(in.handle);  // through the platform, which forgets the file it held
    in.handle = writeOnly;   // a handle that refuses reads
    // True stands for the end of the input here: the failed refill leaves the buffer empty and its
    // code pending.
    EXPECT_TRUE(beginRead(in));
    EXPECT_EQ(pendingIoError, readFromWriteOnlyError) << "a handle that cannot read";
    EXPECT_EQ(in.fillLevel, 0);
    pendingIoError = 0;
    closeTestHandle(writeOnly);
    // The handle was closed directly, so the stream is marked closed by hand and no longer claims
    // it.
    in.state = StreamState::closed;
}

TEST_F(TextStreamTest, AnEmptyNameUsesTheStandardHandleAndClosingLeavesItOpen)
{
    TextStream out;
    openWriting(out, "");
    ASSERT_EQ(pendingIoError, 0);
    PlatformHandle output = standardHandle(StandardHandle::output);
    EXPECT_EQ(out.handle, output);
    closeStream(out);
    EXPECT_EQ(pendingIoError, 0);
    EXPECT_TRUE(handleIsOpen(output)) << "standard output stays open";
}

TEST_F(TextStreamTest, PutBlanksFillsAcrossBuffers)
{
    std::string name = dir.file("out.txt");
    TextStream out;
    openWriting(out, name);
    putBytes(out, reinterpret_cast<const std::uint8_t*>("ab"), 2);
    // Starting at offset 2, the blanks fill the first buffer with 254, the second with 256, and
    // leave 90 for the third, so the run lines up with no buffer boundary.
    putBlanks(out, 600);
    putBytes(out, reinterpret_cast<const std::uint8_t*>("z"), 1);
    closeStream(out);
    EXPECT_EQ(readFile(name), "ab" + std::string(600, ' ') + "z");
}

TEST(MapSystemError, MediaErrorsMoveUpAndRefusalsBecomeAccessDenied)
{
    struct Case {
        std::uint32_t platform;
        // 19, 21 and 31 move up by 131 (19 + 131 = 150); 32, 145 and 183 become 5. The others stay
        // as they are, cut to 16 bits: 0x12345 gives 0x2345.
        std::uint16_t code;
    } cases[] = {{2, 2},    {3, 3},  {4, 4},   {5, 5},   {18, 18},   {19, 150},  {21, 152},
                 {31, 162}, {32, 5}, {145, 5}, {183, 5}, {123, 123}, {267, 267}, {0x12345, 0x2345}};
    for (const Case& c : cases) EXPECT_EQ(mapSystemError(c.platform), c.code) << c.platform;
}

}  // namespace

}  // namespace TEST_FILE
