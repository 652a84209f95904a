// Line reading and writing: line ends of every kind, the end-of-data byte,
// long lines, widths, and the codes of each operation in each state.

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "support/stream_fixture.h"
#include "support/short_text_string.h"
#include "support/test_handles.h"
#include "textio/line_io.h"

namespace TEST_FILE {

namespace {

class LineReading : public StreamTest {
protected:
    TextStream in;

    // The stream's file is closed with the test, as the program closes it.
    void TearDown() override
    {
        if (in.state == StreamState::reading) closeStream(in);
        StreamTest::TearDown();
    }

    // Reads line after line as the program does (read the line, skip its end)
    // until the end of the data.
    std::vector<std::string> lines(int capacity = 255)
    {
        std::vector<std::string> found;
        // The limit of 20 lines ends the loop even if the end of the data is never reported; the
        // longest table row has four lines.
        while (!atEndOfData(in) && found.size() < 20) {
            ShortText<255> line;
            // The read stops in front of the line end and leaves it there. Without the skip that
            // follows, the next read would give an empty line at once.
            readLineText(in, line, capacity);
            found.push_back(textOf(line));
            skipToNextLine(in);
        }
        // A pending code also makes atEndOfData true, so a failed read would look like an early
        // end of the data; this check tells them apart.
        EXPECT_EQ(pendingIoError, 0);
        return found;
    }
};

struct LinesCase {
    const char* what;
    // A std::string and not a char pointer, so that a row can hold zero bytes.
    std::string bytes;
    std::vector<std::string> lines;
};

// The fixture already brings in the GoogleTest base class, so only the parameter interface is
// added; TestWithParam would bring in a second one.
class LineEnds : public LineReading, public ::testing::WithParamInterface<LinesCase> {};

TEST_P(LineEnds, SplitTheDataIntoLines)
{
    openReadingBytes(in, GetParam().bytes);
    EXPECT_EQ(lines(), GetParam().lines) << GetParam().what;
}

// Literals are split after \x1a where a hex digit follows, since the escape would otherwise
// swallow the "c" and "d" too. The row with a zero byte passes explicit lengths, because a plain
// literal would end at the zero.
const LinesCase lineCases[] = {
    {"empty file", "", {}},
    {"only Ctrl-Z", "\x1a", {}},
    {"last line without line end", "abc\ndef", {"abc", "def"}},
    {"final line end", "abc\n", {"abc"}},
    {"empty line at the end is data", "abc\n\n", {"abc", ""}},
    {"CR LF, LF and CR each end one line", "a\r\nb\nc\rd", {"a", "b", "c", "d"}},
    {"LF then CR is two line ends", "a\n\rb", {"a", "", "b"}},
    {"Ctrl-Z in the middle ends the data",
     "ab\x1a"
     "cd\nef\n",
     {"ab"}},
    {"Ctrl-Z right after a carriage return", "ab\r\x1a\ncd", {"ab"}},
    {"Ctrl-Z at the start of a line",
     "ab\n\x1a"
     "cd",
     {"ab"}},
    {"tabs and zero bytes are text", std::string("a\tb\0c\n", 6), {std::string("a\tb\0c", 5)}},
    {"blanks are kept", "  smith  \n", {"  smith  "}},
};

INSTANTIATE_TEST_SUITE_P(Table, LineEnds, ::testing::ValuesIn(lineCases));

TEST_F(LineReading, ACarriageReturnAndLineFeedSplitAcrossBufferLoadsAreOneLineEnd)
{
    // The carriage return is at offset 255 and the line feed at 256, so a load of 256 bytes ends
    // between them. Counting them as two line ends would put an empty line before "next".
    std::string first(255, 'x');
    openReadingBytes(in, first + "\r\nnext\n");
    EXPECT_EQ(lines(), (std::vector<std::string>{first, "next"}));
}

TEST_F(LineReading, ALongLineIsCutAtTheCapacityAndTheRestIsSkipped)
{
    std::string long300(300, 'a');
    // The bytes past the capacity differ from those before it, so a wrong cut shows in the text; a
    // rest that was not skipped would appear as a line of 45 "b".
    for (int i = 255; i < 300; i++) long300[i] = 'b';
    openReadingBytes(in, long300 + "\nnext\n");
    EXPECT_EQ(lines(), (std::vector<std::string>{std::string(255, 'a'), "next"}));
}

TEST_F(LineReading, ACapacityAboveTheTextsOwnIsCutToIt)
{
    openReadingBytes(in, std::string(300, 'c') + "\n");
    ShortText<255> line;
    readLineText(in, line, 1000);
    EXPECT_EQ(textOf(line), std::string(255, 'c'));
}

TEST_F(LineReading, ALineOfExactlyTheCapacityLeavesItsLineEndUnread)
{
    std::string exact(255, 'q');
    openReadingBytes(in, exact + "\nrest");
    ShortText<255> line;
    // The 255 bytes use up the capacity exactly, so the read ends without taking the line feed,
    // which is still the next byte in the buffer.
    readLineText(in, line, 255);
    EXPECT_EQ(textOf(line), exact);
    EXPECT_EQ(in.buffer[in.position], '\n');
    ShortText<255> next;
    readLineText(in, next, 255);
    EXPECT_EQ(next.length, 0) << "the line end stops the next read at once";
}

TEST_F(LineReading, ALineLongerThanOneBufferIsReadWhole)
{
    // The second line starts at offset 11 and runs to offset 260, so it crosses offset 256 and a
    // buffer of that size must be reloaded in the middle of the text.
    std::string line(250, 'm');
    openReadingBytes(in, std::string(10, 'x') + "\n" + line + "\n");
    ShortText<255> first;
    readLineText(in, first, 255);
    skipToNextLine(in);
    ShortText<255> second;
    readLineText(in, second, 255);
    EXPECT_EQ(textOf(second), line);
}

TEST_F(LineReading, AfterTheEndEverythingIsQuietAndSetsNoCode)
{
    openReadingBytes(in, "x");
    ShortText<255> line;
    readLineText(in, line, 255);
    skipToNextLine(in);
    for (int i = 0; i < 3; i++) {
        EXPECT_TRUE(atEndOfData(in));
        // A stale length is set before each read, so the 0 below proves that the read empties the
        // text even at the end.
        line.length = 9;
        readLineText(in, line, 255);
        EXPECT_EQ(line.length, 0);
        skipToNextLine(in);
    }
    EXPECT_EQ(pendingIoError, 0);
}

TEST_F(LineReading, WithACodePendingTheLineIsEmptiedAndTheEndIsReported)
{
    openReadingBytes(in, "abc\n");
    pendingIoError = 42;
    ShortText<255> line;
    line.length = 3;
    readLineText(in, line, 255);
    EXPECT_EQ(line.length, 0);
    EXPECT_TRUE(atEndOfData(in));
    skipToNextLine(in);
    // The position is still 0, so neither the read nor the skip consumed a byte while the code was
    // pending, and the code itself is kept.
    EXPECT_EQ(in.position, 0);
    EXPECT_EQ(pendingIoError, 42);
}

class LineWriting : public StreamTest {
protected:
    TextStream out;
    std::string name = dir.file("out.txt");

    void SetUp() override
    {
        StreamTest::SetUp();
        openWriting(out, name);
        // A fatal failure here keeps the test body from running on a stream that did not open.
        ASSERT_EQ(pendingIoError, 0);
    }
    // A stream left open would stay in the registry of file streams after
    // the test, and a later test of the same process (a shard under an
    // emulator) would find its slot taken.
    void TearDown() override
    {
        if (out.state == StreamState::writing) closeStream(out);
        StreamTest::TearDown();
    }
    // Closes the stream before reading the file back, since bytes may still be waiting in the
    // buffer. It ends the writing part of a test; TearDown looks at the state so as not to close
    // again.
    std::string written()
    {
        closeStream(out);
        EXPECT_EQ(pendingIoError, 0);
        return readFile(name);
    }
};

TEST_F(LineWriting, WidthsPutBlanksInFrontAndNeverCut)
{
    std::string five = "hello";
    // Width 8 puts three blanks before the five bytes; 5, 3, 0 and -1 add none and cut nothing.
    for (int width : {8, 5, 3, 0, -1}) writeText(out, bytesOf(five), width);
    writeLineEnd(out);
    for (int width : {0, 1, 4}) writeChar(out, 'c', width);
    writeLineEnd(out);
    // This array has no terminating zero, so its size ends the text. The next one begins with a
    // zero and writes nothing, whatever follows it.
    const char sixteen[16] = {'0', '1', '2', '3', '4', '5', '6', '7', '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
    writeCharArray(out, sixteen, 0);
    const char empty[4] = {0, 'x', 'y', 'z'};
    writeCharArray(out, empty, 0);
    writeCharArray(out, "ab", 5);
    writeLineEnd(out);
    EXPECT_EQ(written(),
              "   hello"
              "hello"
              "hello"
              "hello"
              "hello\r\n"
              "cc   c\r\n"
              "0123456789abcdef"
              "   ab\r\n");
}

TEST_F(LineWriting, AConsoleGetsEachLineAndEachPromptAtOnce)
{
    // A pipe's writing end behaves as a console once the stream says so.
    TestPipe pipe;
    // The stream is set up by hand instead of being opened, so that its handle can be the pipe and
    // flushAfterWrite can be switched on.
    TextStream console{};
    bindName(console, bytesOf(""));
    console.state = StreamState::writing;
    console.handle = pipe.writeEnd();
    console.flushAfterWrite = true;
    writeCharArray(console, "Prompt: ", 0);
    // The position counts the bytes waiting in the buffer: the prompt's 8 stay there until
    // finishWrite sends them, while writeLineEnd below sends its line by itself.
    EXPECT_EQ(console.position, 8);
    finishWrite(console);
    EXPECT_EQ(console.position, 0);
    writeCharArray(console, "line", 0);
    writeLineEnd(console);
    EXPECT_EQ(console.position, 0);
    EXPECT_EQ(pipe.take(64), "Prompt: line\r\n");
}

TEST_F(LineWriting, FinishWriteWithoutConsoleKeepsTheBytes)
{
    writeCharArray(out, "Prompt: ", 0);
    finishWrite(out);
    EXPECT_EQ(out.position, 8);
    // The file is still empty, so the 8 bytes are only in the buffer.
    EXPECT_EQ(fileSizeOf(out.handle), 0);
}

// The code each operation stores on a stream in each state.
enum Op { endTest, readLine, skipLine, text, charArray, character, lineEnd };

struct StateCodeCase {
    Op op;
    StreamState state;
    std::uint16_t code;
};

class StateCodes : public StreamTest, public ::testing::WithParamInterface<StateCodeCase> {};

TEST_P(StateCodes, AreThoseOfTheOperation)
{
    const StateCodeCase& c = GetParam();
    TextStream stream{};
    // An unbound stream is left without a name; the other states get one, as they would have after
    // binding.
    if (c.state != StreamState::unbound) bindName(stream, bytesOf("never-opened"));
    // The state is forced and the handle is noHandle, so the result depends on the state check
    // alone and no file is needed.
    stream.state = c.state;
    stream.handle = noHandle;
    ShortText<255> line;
    switch (c.op) {
    case endTest: EXPECT_TRUE(atEndOfData(stream)); break;
    case readLine:
        readLineText(stream, line, 255);
        EXPECT_EQ(line.length, 0);
        break;
    case skipLine: skipToNextLine(stream); break;
    case text: writeText(stream, bytesOf("x"), 0); break;
    case charArray: writeCharArray(stream, "x", 0); break;
    case character: writeChar(stream, 'x', 0); break;
    case lineEnd: writeLineEnd(stream); break;
    }
    EXPECT_EQ(pendingIoError, c.code);
    EXPECT_EQ(stream.position, 0) << "nothing was stored";
}

using S = StreamState;
// Reading from a writing stream gives 104, and writing to a reading stream gives 105. Closed and
// unbound streams give 103, except that writeChar on an unbound stream gives 105.
const StateCodeCase stateCodeCases[] = {
    {endTest, S::writing, 104},   {endTest, S::closed, 103},   {endTest, S::unbound, 103},
    {readLine, S::writing, 104},  {readLine, S::closed, 103},  {readLine, S::unbound, 103},
    {skipLine, S::writing, 104},  {skipLine, S::closed, 103},  {skipLine, S::unbound, 103},
    {text, S::reading, 105},      {text, S::closed, 103},      {text, S::unbound, 103},
    {charArray, S::reading, 105}, {charArray, S::closed, 103}, {charArray, S::unbound, 103},
    {character, S::reading, 105}, {character, S::closed, 103}, {character, S::unbound, 105},
    {lineEnd, S::reading, 105},   {lineEnd, S::closed, 103},   {lineEnd, S::unbound, 103},
};

INSTANTIATE_TEST_SUITE_P(Table, StateCodes, ::testing::ValuesIn(stateCodeCases));

TEST_F(LineWriting, WithACodePendingNothingIsWritten)
{
    pendingIoError = 50;
    writeText(out, bytesOf("abc"), 5);
    writeCharArray(out, "abc", 0);
    writeChar(out, 'x', 3);
    writeLineEnd(out);
    EXPECT_EQ(out.position, 0);
    EXPECT_EQ(pendingIoError, 50);
    // Cleared so that TearDown closes the stream with no code pending.
    pendingIoError = 0;
}

}  // namespace

}  // namespace TEST_FILE
