// The stop: the report names the number in full, the exit code is its low
// eight bits, and a stop never ends with the exit code of success.
// POSIX only: each stop runs in a forked child, some through the POSIX system-call table.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

#include "platform/posix/system_calls.h"
#include "runtime/run_time_stop.h"
#include "support/child_process.h"
#include "support/temp_dir.h"
#include "textio/pending_io_error.h"
#include "textio/standard_streams.h"
#include "textio/stream_buffer.h"
#include "textio/stream_lifecycle.h"

namespace TEST_FILE {

namespace {

// In a child: standard output goes to the given file, the streams start.
void startOnConsoleFile(const std::string& console)
{
    int fd = open(console.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(fd, 1);
    close(fd);
    setUpStandardStreams();
    pendingIoError = 0;
}

struct StopCase {
    std::uint16_t number;
    int exitCode;
};

class Stop : public ::testing::TestWithParam<StopCase> {};

TEST_P(Stop, ReportsTheNumberAndExitsWithItsLowBits)
{
    TempDir dir;
    std::string console = dir.file("console.txt");
    std::uint16_t number = GetParam().number;
    int code = runInChild([&]() -> int {
        startOnConsoleFile(console);
        stopWithError(number, CallFrame{0x401234, 0, 0});
        return 99;
    });
    EXPECT_EQ(code, GetParam().exitCode);
    EXPECT_EQ(readFile(console), "Runtime error " + std::to_string(number) + " at $00401234\r\n  $00401234\r\n\r\n");
}

INSTANTIATE_TEST_SUITE_P(Numbers, Stop,
                         ::testing::Values(StopCase{2, 2}, StopCase{106, 106}, StopCase{255, 255}, StopCase{256, 255},
                                           StopCase{267, 11}, StopCase{512, 255}, StopCase{1921, 129},
                                           StopCase{65535, 255}));

TEST(NormalEnd, WritesNoReportAndExitsWithZero)
{
    TempDir dir;
    std::string console = dir.file("console.txt");
    int code = runInChild([&]() -> int {
        startOnConsoleFile(console);
        putBytes(standardOutput, reinterpret_cast<const std::uint8_t*>("done\r\n"), 6);
        endProgram();
        return 99;
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(readFile(console), "done\r\n");
}

// A stop that strikes right after a write-out has handed its bytes over (a
// processor exception there, say) must not hand the same bytes over again
// when it writes out the open file streams.
TextStream listing;
bool stopped = false;

ssize_t writeThenStop(int fd, const void* bytes, size_t count)
{
    ssize_t written = realSystemCalls.write(fd, bytes, count);
    if (fd == listing.handle && !stopped) {
        stopped = true;
        stopWithError(216, CallFrame{0x401234, 0, 0});
    }
    return written;
}

TEST(StopAfterAWriteOut, HandsNoPieceOverTwice)
{
    TempDir dir;
    std::string console = dir.file("console.txt");
    std::string file = dir.file("out.txt");
    std::string text(300, 'x');
    for (size_t i = 0; i < text.size(); i++) text[i] = static_cast<char>('a' + i % 26);
    int code = runInChild([&]() -> int {
        startOnConsoleFile(console);
        listing = TextStream{};
        bindName(listing, ByteView{reinterpret_cast<const std::uint8_t*>(file.data()), static_cast<int>(file.size())});
        openForWriting(listing);
        if (pendingIoError != 0) return 98;
        systemCalls.write = writeThenStop;
        putBytes(listing, reinterpret_cast<const std::uint8_t*>(text.data()), static_cast<std::int32_t>(text.size()));
        return 99;
    });
    EXPECT_EQ(code, 216);
    EXPECT_EQ(readFile(file), text.substr(0, 256));
    EXPECT_EQ(readFile(console), "Runtime error 216 at $00401234\r\n  $00401234\r\n\r\n");
}

}  // namespace

}  // namespace TEST_FILE
