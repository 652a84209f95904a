/*
 * Checks how readIntegerField and readRealField take numbers from a stream one after another: what
 * separates fields, where the stream stands afterwards and which code lands in pendingIoError. The
 * bytes come from a temporary file through streamOver or from a TestPipe, and nextUnreadByte looks
 * at the position a read has left. The pending code is shared by all reads, and while it is
 * nonzero a read returns zero and takes nothing, so a test that reads on after an error clears it
 * first.
 */
#include "textio/field_reader.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <string>

#include "platform/file_open.h"
#include "platform/handle_close.h"
#include "support/stream_fixture.h"
#include "support/test_handles.h"
#include "support/extended_values.h"
#include "textio/pending_io_error.h"
#include "textio/stream_buffer.h"
#include "textio/text_stream.h"

namespace TEST_FILE {

namespace {

// A reading stream on a temporary file that holds the given bytes, opened by
// the platform layer; the handle is released when the fixture ends.
class FieldReaderTest : public testing::Test {
protected:
    // The code outlives a single test; one left over from an earlier test would make the first
    // read here do nothing.
    void SetUp() override { pendingIoError = 0; }

    void TearDown() override
    {
        if (handle != noHandle) closeHandle(handle);
        pendingIoError = 0;
    }

    // Returns the fixture's own stream, so a second call replaces the first one's data and closes
    // its handle before the file is written again.
    TextStream& streamOver(const std::string& bytes)
    {
        if (handle != noHandle) closeHandle(handle);
        std::string path = dir.file("fields.txt");
        writeFile(path, bytes);
        OpenResult opened = openExistingForReading(path.c_str());
        EXPECT_NE(opened.handle, noHandle);
        handle = opened.handle;
        stream = readingStreamOn(handle);
        return stream;
    }

    // The next unread byte, or -1 when the data has ended.
    int nextUnreadByte()
    {
        // Refills once the buffer is used up; if the position still stands at the fill level, no
        // data came. The position is not advanced, so the byte stays there for the next field.
        if (stream.position >= stream.fillLevel) refillBuffer(stream);
        if (stream.position >= stream.fillLevel) return -1;
        return stream.buffer[stream.position];
    }

    TempDir dir;
    PlatformHandle handle = noHandle;
    TextStream stream{};
};

// One row serves both tests below, with a code for each kind of field, because the two treat the
// end of the data differently.
struct EndOfDataCase {
    const char* description;
    std::string bytes;
    std::uint16_t integerCode;
    std::uint16_t realCode;
};

// GoogleTest finds this by its name and prints the description for a failing row instead of the
// raw bytes of the struct.
void PrintTo(const EndOfDataCase& row, std::ostream* out) { *out << row.description; }

class FieldReaderEndOfData : public FieldReaderTest, public testing::WithParamInterface<EndOfDataCase> {};

TEST_P(FieldReaderEndOfData, IntegerFieldReadsZero)
{
    TextStream& s = streamOver(GetParam().bytes);
    EXPECT_EQ(readIntegerField(s), 0);
    EXPECT_EQ(pendingIoError, GetParam().integerCode);
}

TEST_P(FieldReaderEndOfData, RealFieldReadsPositiveZero)
{
    TextStream& s = streamOver(GetParam().bytes);
    // The bits are compared because 0 and -0 are equal under ==, and the sign of the zero is part
    // of what is checked.
    EXPECT_EQ(readRealField(s).bits(), extended::ExtendedReal().bits());
    EXPECT_EQ(pendingIoError, GetParam().realCode);
}

// An integer field takes any end of data as a plain zero. A real field reports an error when
// nothing at all is left or when byte 26 comes next, even after blanks, but not when separators
// lead up to the real end. The literals are split after \x1a because the digits 1 and 2 would
// otherwise be read as part of the hex escape.
INSTANTIATE_TEST_SUITE_P(Table, FieldReaderEndOfData,
                         testing::Values(EndOfDataCase{"nothing left", "", 0, invalidNumberError},
                                         EndOfDataCase{"byte 26 next",
                                                       "\x1a"
                                                       "12",
                                                       0, invalidNumberError},
                                         EndOfDataCase{"only a line end", "\r\n", 0, 0},
                                         EndOfDataCase{"blanks, tabs and empty lines", " \t\r\n\r\n  ", 0, 0},
                                         EndOfDataCase{"blanks then byte 26",
                                                       "  \r\n\x1a"
                                                       "12",
                                                       0, invalidNumberError}));

// Byte 26 acts as an end that stays in place: the first read skips the two blanks and stops before
// it, the second stops there at once, and the 7 behind it is not reached.
TEST_F(FieldReaderTest, ByteTwentySixStaysUnreadAtTheEnd)
{
    TextStream& s = streamOver(
        "  \x1a"
        "7");
    EXPECT_EQ(readIntegerField(s), 0);
    EXPECT_EQ(nextUnreadByte(), 26);
    EXPECT_EQ(readRealField(s), extended::ExtendedReal());
    EXPECT_EQ(pendingIoError, invalidNumberError);
    EXPECT_EQ(nextUnreadByte(), 26);
}

// Blanks, a tab and an empty line all go before 42. The carriage return that ends the field is
// left, so whoever reads next still sees the line end.
TEST_F(FieldReaderTest, SeparatorsBeforeTheFieldAreSkippedAndItsEndStaysUnread)
{
    TextStream& s = streamOver("  \t\r\n\r\n   42\r\nx");
    EXPECT_EQ(readIntegerField(s), 42);
    EXPECT_EQ(pendingIoError, 0);
    EXPECT_EQ(nextUnreadByte(), '\r');
}

TEST_F(FieldReaderTest, ControlBytesSeparateFields)
{
    // The length of 12 is given because the first byte is zero, which would otherwise end the
    // string before anything was copied.
    TextStream& s = streamOver(std::string("\0\x01\x1f 12\x0b-3.5\x7f", 12) + " 9");
    EXPECT_EQ(readIntegerField(s), 12);
    // Byte 11 ends the 12 and stays unread; the real field then skips it as a leading separator.
    EXPECT_EQ(nextUnreadByte(), 0x0b);
    // Byte 127 is above 32: it belongs to the field and makes it malformed.
    EXPECT_EQ(readRealField(s), extended::ExtendedReal());
    EXPECT_EQ(pendingIoError, invalidNumberError);
    EXPECT_EQ(nextUnreadByte(), ' ');
}

TEST_F(FieldReaderTest, ConsecutiveFieldsAcrossLines)
{
    TextStream& s = streamOver("Smith\r\n  19  3.75\r\n$1F\n-2.5e1\n");
    EXPECT_EQ(readIntegerField(s), 0);  // "Smith" is no integer
    EXPECT_EQ(pendingIoError, invalidNumberError);
    // Without this the next reads would return zero and leave 19 where it is.
    pendingIoError = 0;
    EXPECT_EQ(readIntegerField(s), 19);
    EXPECT_EQ(readRealField(s).bits(), extendedDouble(3.75).bits());
    EXPECT_EQ(readIntegerField(s), 31);
    EXPECT_EQ(readRealField(s).bits(), extendedInteger(-25).bits());
    EXPECT_EQ(pendingIoError, 0);
    EXPECT_EQ(nextUnreadByte(), '\n');
}

TEST_F(FieldReaderTest, LongRunKeepsItsFirst255BytesAndLeavesTheRest)
{
    // 255 nines (too large), then "7" and 44 zeros that begin the next field.
    std::string run = std::string(255, '9') + "7" + std::string(44, '0') + "\r\n";
    // The run is 300 bytes before its line end. The first read takes 255 of them and stops inside
    // the run, so the next field starts at the 7 without any separator.
    TextStream& s = streamOver(run);
    EXPECT_EQ(readIntegerField(s), 0);
    EXPECT_EQ(pendingIoError, invalidNumberError);
    EXPECT_EQ(nextUnreadByte(), '7');

    pendingIoError = 0;
    extended::ExtendedReal rest = readRealField(s);
    EXPECT_EQ(pendingIoError, 0);
    // The remaining 45 digits stand for 7e44. A ratio is compared because a fixed difference would
    // mean little at that size.
    EXPECT_NEAR(rest.toDouble() / 7e44, 1.0, 1e-15);
    EXPECT_EQ(nextUnreadByte(), '\r');
}

TEST_F(FieldReaderTest, RunOfExactly255BytesEndsAtItsSeparator)
{
    // With 254 zeros and the 5, the field is exactly as long as the limit. The leading zeros do
    // not make the number too large, and the blank after it still separates it from the 8.
    std::string run = std::string(254, '0') + "5 8";
    TextStream& s = streamOver(run);
    EXPECT_EQ(readIntegerField(s), 5);
    EXPECT_EQ(readIntegerField(s), 8);
    EXPECT_EQ(pendingIoError, 0);
}

// In the integer, 123456 fills bytes 250 to 255 and 789 follows in the second buffer. In the real,
// 1.2 ends the second buffer at byte 511 and e-1 opens the third, so a field has to survive a
// refill in its middle.
TEST_F(FieldReaderTest, FieldSplitAcrossTheBufferBoundary)
{
    // Buffers hold 256 bytes: the integer runs from byte 250 to 258, the real from 509 to 514.
    TextStream& s = streamOver(std::string(250, ' ') + "123456789 " + std::string(249, '\n') + "1.2e-1\r\n");
    EXPECT_EQ(readIntegerField(s), 123456789);
    EXPECT_EQ(nextUnreadByte(), ' ');
    // The expected bits are built in two steps, 12 by 10 and then by 10 again, as the exponent
    // applies to 1.2. Two roundings need not give the value nearest to 0.12.
    EXPECT_EQ(readRealField(s).bits(), (nearestQuotient(12, 10) / extendedInteger(10)).bits());
    EXPECT_EQ(nextUnreadByte(), '\r');
    EXPECT_EQ(pendingIoError, 0);
}

TEST_F(FieldReaderTest, FieldEndingExactlyAtTheBufferEnd)
{
    // The field fills bytes 253 to 255, so its separator can be seen only after a refill. The 4
    // then ends with the data itself, without a separator, and is still a valid field.
    TextStream& s = streamOver(std::string(253, ' ') + "-17" + "\t4");
    EXPECT_EQ(readIntegerField(s), -17);
    EXPECT_EQ(nextUnreadByte(), '\t');
    EXPECT_EQ(readIntegerField(s), 4);
    EXPECT_EQ(nextUnreadByte(), -1);
}

// Byte 26 also ends a field that has begun. The number before it counts as complete and no error
// is stored, unlike a field that finds byte 26 first.
TEST_F(FieldReaderTest, RealDirectlyFollowedByByte26)
{
    TextStream& s = streamOver(
        "2.5\x1a"
        "9");
    EXPECT_EQ(readRealField(s).bits(), extendedDouble(2.5).bits());
    EXPECT_EQ(pendingIoError, 0);
    EXPECT_EQ(nextUnreadByte(), 26);
}

TEST_F(FieldReaderTest, NegativeZeroKeepsItsSign)
{
    TextStream& s = streamOver("-0.0 ");
    // Comparing with == would accept a positive zero here.
    EXPECT_EQ(readRealField(s).bits(), (-extended::ExtendedReal()).bits());
    EXPECT_EQ(pendingIoError, 0);
}

// Byte 0xA0 is above 32, so it does not separate: it belongs to the first field and spoils it.
// Each failed read still moves past its whole field, which is why the third read finds the 8.
TEST_F(FieldReaderTest, MalformedFieldIsConsumed)
{
    TextStream& s = streamOver(
        "3.5"
        "\xa0"
        " 12.5 8");
    EXPECT_EQ(readRealField(s), extended::ExtendedReal());
    EXPECT_EQ(pendingIoError, invalidNumberError);
    pendingIoError = 0;
    EXPECT_EQ(readIntegerField(s), 0);  // 12.5 is no integer
    EXPECT_EQ(pendingIoError, invalidNumberError);
    pendingIoError = 0;
    EXPECT_EQ(readIntegerField(s), 8);
}

TEST_F(FieldReaderTest, PendingCodeReadsNothing)
{
    TextStream& s = streamOver("42 2.5");
    pendingIoError = 2;
    EXPECT_EQ(readIntegerField(s), 0);
    EXPECT_EQ(readRealField(s).bits(), extended::ExtendedReal().bits());
    EXPECT_EQ(pendingIoError, 2);

    pendingIoError = 0;
    EXPECT_EQ(readIntegerField(s), 42);
    EXPECT_EQ(readRealField(s), extendedDouble(2.5));
}

// A stream state that does not allow reading, with the code a read is expected to store for it.
struct ClosedStateCase {
    StreamState state;
    std::uint16_t code;
};

void PrintTo(const ClosedStateCase& row, std::ostream* out) { *out << static_cast<int>(row.state); }

class FieldReaderNotReading : public FieldReaderTest, public testing::WithParamInterface<ClosedStateCase> {};

TEST_P(FieldReaderNotReading, IntegerFieldStoresTheStreamCode)
{
    TextStream& s = streamOver("42 ");
    // The state is changed after a valid open, so a readable number is waiting and the state alone
    // keeps it from being returned.
    s.state = GetParam().state;
    EXPECT_EQ(readIntegerField(s), 0);
    EXPECT_EQ(pendingIoError, GetParam().code);
}

TEST_P(FieldReaderNotReading, RealFieldStoresTheStreamCode)
{
    TextStream& s = streamOver("4.5 ");
    s.state = GetParam().state;
    EXPECT_EQ(readRealField(s).bits(), extended::ExtendedReal().bits());
    EXPECT_EQ(pendingIoError, GetParam().code);
}

// A stream open for writing has its own code; closed and unbound streams share another.
INSTANTIATE_TEST_SUITE_P(Table, FieldReaderNotReading,
                         testing::Values(ClosedStateCase{StreamState::writing, notOpenForReadingError},
                                         ClosedStateCase{StreamState::closed, streamNotOpenError},
                                         ClosedStateCase{StreamState::unbound, streamNotOpenError}));

// A refill that fails reads as the end of the data; its code stays for an
// integer field, and a real field's 106 is stored over it.
class FieldReaderFailedRefill : public FieldReaderTest {
protected:
    void SetUp() override
    {
        // The base version clears the pending code first. The fixture's handle stays noHandle, so
        // TearDown does not close the pipe's end.
        FieldReaderTest::SetUp();
        stream = readingStreamOn(pipe.writeEnd());  // the writing end cannot be read
    }

    TestPipe pipe;
};

TEST_F(FieldReaderFailedRefill, IntegerFieldKeepsTheRefillCode)
{
    EXPECT_EQ(readIntegerField(stream), 0);
    // The expected code depends on the platform and comes from the test support; on Windows it is
    // access denied.
    EXPECT_EQ(pendingIoError, readFromWriteOnlyError);
}

TEST_F(FieldReaderFailedRefill, RealFieldStores106OverIt)
{
    EXPECT_EQ(readRealField(stream), extended::ExtendedReal());
    EXPECT_EQ(pendingIoError, invalidNumberError);
}

// Bytes that arrive through a pipe whose writing end is closed.
class FieldReaderOnPipe : public FieldReaderTest {
protected:
    TextStream& pipeStream(const std::string& bytes)
    {
        EXPECT_TRUE(pipe.put(bytes));
        // Closed before anything is read: with the writing end open, a read past the last byte
        // would wait instead of reporting the end. The bytes are put in with no reader running, so
        // they have to fit the pipe.
        pipe.closeWriteEnd();
        stream = readingStreamOn(pipe.readEnd());
        return stream;
    }

    TestPipe pipe;
};

// The last two reads both return zero but differ in their code. The first of them still finds the
// line feed that ended -4.25 and skips it, and the second starts at the very end, the same
// distinction the table of end cases makes for files.
TEST_F(FieldReaderOnPipe, FieldsThenTheEndOfTheData)
{
    TextStream& s = pipeStream("  21 -4.25\n");
    EXPECT_EQ(readIntegerField(s), 21);
    EXPECT_EQ(readRealField(s).bits(), extendedDouble(-4.25).bits());
    EXPECT_EQ(pendingIoError, 0);
    EXPECT_EQ(readRealField(s), extended::ExtendedReal());  // a line end stood before the end
    EXPECT_EQ(pendingIoError, 0);
    EXPECT_EQ(readRealField(s), extended::ExtendedReal());  // now nothing at all is left
    EXPECT_EQ(pendingIoError, invalidNumberError);
}

}  // namespace

}  // namespace TEST_FILE
