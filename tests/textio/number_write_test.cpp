/*
 * Checks the writing of integers and reals into a text stream, by reading back the bytes that the
 * calls leave in the stream's buffer. The fixture supplies a fresh stream and a cleared
 * pendingIoError, which the writers share with the tests. The first tests cover the text, its
 * alignment and the advance of the position; the later ones cover a code already pending and a
 * stream in a state that does not allow writing.
 */
#include "textio/number_write.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "support/extended_values.h"
#include "textio/pending_io_error.h"

namespace TEST_FILE {

namespace {

// A stream in the writing state without a handle: the bytes stay in its
// buffer, since nothing is handed to the platform before the buffer is full.
class NumberWriteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        pendingIoError = 0;
        stream = TextStream{};
        stream.state = StreamState::writing;
        stream.handle = noHandle;
    }

    void TearDown() override { pendingIoError = 0; }

    std::string written() const
    {
        // The buffer has no terminator to rely on, so position alone bounds the text.
        return std::string(reinterpret_cast<const char*>(stream.buffer), static_cast<std::size_t>(stream.position));
    }

    TextStream stream{};
};

TEST_F(NumberWriteTest, IntegerIsRightAlignedAndNeverCut)
{
    struct Case {
        std::int32_t value;
        std::int32_t width;
        const char* text;
    };
    // Width is a minimum: 42 at width 5 gets three blanks, while 1, 0 and -3 add none. The
    // smallest value is spelled as a difference because 2147483648 does not fit a 32-bit int
    // before the minus is applied.
    const Case cases[] = {
        {42, 5, "   42"}, {42, 0, "42"},  {42, 1, "42"},
        {42, 2, "42"},    {42, -3, "42"}, {-2147483647 - 1, 12, " -2147483648"},
        {0, 3, "  0"},
    };
    for (const Case& c : cases) {
        // Starts each case with an empty buffer; otherwise written() would also return the texts
        // of earlier cases.
        SetUp();
        writeInteger(stream, c.value, c.width);
        EXPECT_EQ(written(), c.text) << c.value << " width " << c.width;
        EXPECT_EQ(pendingIoError, 0);
    }
}

TEST_F(NumberWriteTest, RealIsRightAlignedAndNeverCut)
{
    struct Case {
        extended::ExtendedReal value;
        std::int32_t decimals;
        std::int32_t width;
        const char* text;
    };
    // -4/1000 rounds to zero but keeps its sign, and its five characters get two blanks at width
    // 7. The product is 1e36, which takes the exponent form; its leading blank stands where a
    // minus would, and is not padding for width 3.
    const Case cases[] = {
        {extendedDouble(3.5), 2, 6, "  3.50"},
        {extendedDouble(3.5), 2, 3, "3.50"},
        {extendedDouble(3.5), 2, 0, "3.50"},
        {nearestQuotient(-4, 1000), 2, 7, "  -0.00"},
        {extendedDouble(2.675), 2, 3, "2.67"},
        {nearestProduct(1000000000000000000, 1000000000000000000), 2, 3, " 1.000000000000000E+036"},
    };
    for (const Case& c : cases) {
        SetUp();
        writeReal(stream, c.value, c.decimals, c.width);
        EXPECT_EQ(written(), c.text) << bitsText(c.value) << " width " << c.width;
        EXPECT_EQ(pendingIoError, 0);
    }
}

TEST_F(NumberWriteTest, SuccessiveNumbersFollowEachOther)
{
    writeInteger(stream, 19, 0);
    writeReal(stream, extendedDouble(3.75), 2, 6);
    writeInteger(stream, -7, 3);
    EXPECT_EQ(written(), "19  3.75 -7");
}

TEST_F(NumberWriteTest, PendingCodeLeavesTheStreamUntouched)
{
    // A known fill and a position other than 0 make a stray byte or a reset position show up in
    // the comparison with the copy.
    std::memset(stream.buffer, 'x', sizeof stream.buffer);
    stream.position = 10;
    TextStream before = stream;

    pendingIoError = invalidNumberError;
    writeInteger(stream, 42, 5);
    writeReal(stream, extendedDouble(3.5), 2, 6);
    writeReal(stream, extendedDouble(-1e40), 2, 3);

    EXPECT_EQ(pendingIoError, invalidNumberError);
    EXPECT_EQ(stream.position, before.position);
    EXPECT_EQ(stream.state, before.state);
    EXPECT_EQ(std::memcmp(stream.buffer, before.buffer, sizeof stream.buffer), 0);
}

// With a code pending even a stream in the wrong state is left alone: the
// pending code is not replaced.
TEST_F(NumberWriteTest, PendingCodeIsNotReplacedByAStateError)
{
    stream.state = StreamState::reading;
    pendingIoError = streamNotOpenError;
    writeInteger(stream, 1, 0);
    writeReal(stream, extendedInteger(1), 2, 3);
    EXPECT_EQ(pendingIoError, streamNotOpenError);
    EXPECT_EQ(stream.position, 0);
}

TEST_F(NumberWriteTest, WrongStateGivesTheCodesOfWriteText)
{
    struct Case {
        StreamState state;
        std::uint16_t code;
    };
    const Case cases[] = {
        {StreamState::reading, notOpenForWritingError},
        {StreamState::closed, streamNotOpenError},
        {StreamState::unbound, streamNotOpenError},
    };
    for (const Case& c : cases) {
        SetUp();
        stream.state = c.state;
        writeInteger(stream, 42, 0);
        EXPECT_EQ(pendingIoError, c.code) << "integer, state " << static_cast<int>(c.state);

        // The integer's code is still pending here. Without this reset the real's write would be
        // skipped, and the check would pass on the old code.
        SetUp();
        stream.state = c.state;
        writeReal(stream, extendedDouble(3.5), 2, 3);
        EXPECT_EQ(pendingIoError, c.code) << "real, state " << static_cast<int>(c.state);
        EXPECT_EQ(stream.position, 0);
    }
}

}  // namespace

}  // namespace TEST_FILE
