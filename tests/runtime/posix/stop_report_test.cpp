// The report's parts: its address lines, and the walk over caller frames
// that ends at a null link, a link that does not go up, a frame outside the
// stack, or the line limit of its stream.
// POSIX only: the caller walk it tests is the POSIX layer's; it writes to a pseudo-terminal.

#include <cstddef>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <termios.h>
#include <unistd.h>

#include "platform/caller_walk.h"
#include "platform/frame_record.h"
#include "runtime/stop_report.h"
#include "support/program_run.h"
#include "support/short_text_string.h"
#include "support/stream_fixture.h"

namespace TEST_FILE {

namespace {

TEST(CodeAddressText, IsTwoBlanksADollarAndEightHexDigits)
{
    EXPECT_EQ(textOf(codeAddressText(0x401000).view()), "  $00401000");
    EXPECT_EQ(textOf(codeAddressText(0xABCDEFu).view()), "  $00ABCDEF");
}

// Where a routine's prologue leaves its frame link and its return address,
// in bytes from its frame pointer as the walk takes it.
const std::ptrdiff_t linkOffset = frameRecordPlace.link;
const std::ptrdiff_t returnAddressOffset = frameRecordPlace.returnAddress;

// A fake stack: frame records at known places, links pointing up, each saved
// word where the processor's prologue leaves it.
class CallerChain : public StreamTest {
protected:
    // Frame k's frame pointer lies frameWords * k + 4 words up: room for
    // up to 4 saved words below a frame pointer and up to 14 above it.
    static constexpr int frameWords = 16;
    static constexpr int stackWords = frameWords * 300;
    std::uintptr_t stack[stackWords] = {};
    std::string name = dir.file("report.txt");
    TextStream out;

    void SetUp() override
    {
        StreamTest::SetUp();
        recordStackTop(&stack[stackWords]);
        setWalkFloor(reinterpret_cast<std::uintptr_t>(&stack[0]));
        openWriting(out, name);
    }
    void TearDown() override
    {
        setWalkFloor(0);
        StreamTest::TearDown();
    }
    std::uintptr_t frameAt(int k) { return reinterpret_cast<std::uintptr_t>(&stack[frameWords * k + 4]); }
    static void store(std::uintptr_t slot, std::uintptr_t value) { *reinterpret_cast<std::uintptr_t*>(slot) = value; }
    void setLink(int k, std::uintptr_t link) { store(frameAt(k) + linkOffset, link); }
    void setReturnAddress(int k, std::uintptr_t address) { store(frameAt(k) + returnAddressOffset, address); }
    // Frames 0 to frames - 1; frame k returns to 0x401000 + k.
    std::uintptr_t chain(int frames)
    {
        for (int k = 0; k < frames; k++) {
            setLink(k, k + 1 < frames ? frameAt(k + 1) : 0);
            setReturnAddress(k, 0x401000 + k);
        }
        return frameAt(0);
    }
    std::string walked(std::uintptr_t startFrame)
    {
        writeCallerChain(out, CallFrame{0, 0, startFrame});
        closeStream(out);
        EXPECT_EQ(pendingIoError, 0);
        return readFile(name);
    }
    static std::string lines(int from, int count)
    {
        std::string text;
        for (int k = from; k < from + count; k++) text += textOf(codeAddressText(0x401000 + k).view()) + "\r\n";
        return text;
    }
};

TEST_F(CallerChain, WritesEveryLevelUpToTheNullLink) { EXPECT_EQ(walked(chain(3)), lines(0, 3)); }

TEST_F(CallerChain, ANullStartWritesNothing) { EXPECT_EQ(walked(0), ""); }

TEST_F(CallerChain, ALinkThatDoesNotGoUpEndsTheWalk)
{
    std::uintptr_t start = chain(5);
    setLink(2, frameAt(1));  // frame 2 links back down to frame 1
    EXPECT_EQ(walked(start), lines(0, 3));
}

TEST_F(CallerChain, AFrameOutsideTheStackIsNeverRead)
{
    std::uintptr_t start = chain(5);
    setLink(1, 0x10);  // frame 1 links to an address no stack holds
    EXPECT_EQ(walked(start), lines(0, 2));
}

TEST_F(CallerChain, AMisalignedFrameEndsTheWalk)
{
    std::uintptr_t start = chain(5);
    setLink(1, frameAt(2) + 3);
    EXPECT_EQ(walked(start), lines(0, 2));
}

TEST_F(CallerChain, ANullReturnAddressEndsTheWalkWithoutALine)
{
    std::uintptr_t start = chain(5);
    setReturnAddress(2, 0);  // frame 2 has no return address
    EXPECT_EQ(walked(start), lines(0, 2));
}

TEST_F(CallerChain, AFileGetsAtMost257Lines) { EXPECT_EQ(walked(chain(290)), lines(0, 257)); }

TEST_F(CallerChain, ACharacterDeviceGetsAtMost9Lines)
{
    int master = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(grantpt(master), 0);
    ASSERT_EQ(unlockpt(master), 0);
    int slave = open(ptsname(master), O_RDWR | O_NOCTTY);
    ASSERT_GE(slave, 0);
    termios settings;
    tcgetattr(slave, &settings);
    cfmakeraw(&settings);
    tcsetattr(slave, TCSANOW, &settings);
    TextStream device{};
    bindName(device, bytesOf(""));
    device.state = StreamState::writing;
    device.handle = slave;
    device.flushAfterWrite = true;
    writeCallerChain(device, CallFrame{0, 0, chain(20)});
    EXPECT_EQ(pendingIoError, 0);
    std::string shown;
    char buffer[1024];
    while (shown.size() < lines(0, 9).size()) {
        ssize_t n = read(master, buffer, sizeof buffer);
        if (n <= 0) break;
        shown.append(buffer, static_cast<size_t>(n));
    }
    EXPECT_EQ(shown, lines(0, 9));
    close(slave);
    close(master);
    closeStream(out);
}

// The tests' own reader of reports takes a caller chain of any length (a
// report on a file may carry up to 257 caller lines, a broken walk more).
TEST(ReportReader, TakesALongCallerChainWhole)
{
    std::string report = "Runtime error 202 at $00401000\r\n  $00401000\r\n";
    for (int k = 0; k < 400; k++) report += textOf(codeAddressText(0x402000 + k).view()) + "\r\n";
    report += "\r\n";
    StopReport parsed;
    ASSERT_TRUE(parseStopReport("before" + report, parsed));
    EXPECT_EQ(parsed.number, 202u);
    EXPECT_EQ(parsed.textBefore, "before");
    ASSERT_EQ(parsed.callerCount, 400);
    EXPECT_EQ(parsed.callerAddresses.front(), "00402000");
    EXPECT_EQ(parsed.callerAddresses.back(), "0040218F");
}

}  // namespace

}  // namespace TEST_FILE
