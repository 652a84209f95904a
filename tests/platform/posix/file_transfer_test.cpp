// Reads and writes: every byte is handed over or the write fails; interrupted
// calls are retried and a handle that is not ready is waited for; a pipe
// without a reader is a failure, not a death.

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <ostream>
#include <string>
#include <unistd.h>

#include "platform/error_numbers.h"
#include "platform/file_open.h"
#include "platform/file_transfer.h"
#include "platform/handle_close.h"
#include "platform/handle_info.h"
#include "platform/process_control.h"
#include "platform/posix/system_calls.h"
#include "support/child_process.h"
#include "support/temp_dir.h"

namespace TEST_FILE {

namespace {

// A system call table that interrupts every other call and moves at most a
// few bytes at a time.
int callNumber = 0;

ssize_t choppyWrite(int fd, const void* bytes, size_t count)
{
    if (++callNumber % 2 == 1) {
        errno = EINTR;
        return -1;
    }
    return realSystemCalls.write(fd, bytes, count < 7 ? count : 7);
}

ssize_t choppyRead(int fd, void* buffer, size_t count)
{
    if (++callNumber % 2 == 1) {
        errno = EINTR;
        return -1;
    }
    return realSystemCalls.read(fd, buffer, count);
}

// A pipe for a test that replaces entries of the system call table; the
// table is put back afterwards.
class PipeTest : public ::testing::Test {
protected:
    static inline int pipeEnds[2] = {-1, -1};
    void TearDown() override
    {
        systemCalls = realSystemCalls;
        close(pipeEnds[0]);
        close(pipeEnds[1]);
    }
};

class ChoppySystemCalls : public PipeTest {
protected:
    void SetUp() override
    {
        ASSERT_EQ(pipe(pipeEnds), 0);
        callNumber = 0;
        systemCalls.write = choppyWrite;
        systemCalls.read = choppyRead;
    }
};

TEST_F(ChoppySystemCalls, AWriteHandsOverEveryByteThroughShortWritesAndInterrupts)
{
    std::string text(200, 'x');
    for (size_t i = 0; i < text.size(); i++) text[i] = static_cast<char>('a' + i % 26);
    TransferResult result =
        writeHandle(pipeEnds[1], reinterpret_cast<const std::uint8_t*>(text.data()), static_cast<int>(text.size()));
    EXPECT_EQ(result.error, errorSuccess);
    EXPECT_EQ(result.count, 200);
    systemCalls = realSystemCalls;
    char back[256];
    EXPECT_EQ(read(pipeEnds[0], back, sizeof back), 200);
    EXPECT_EQ(std::string(back, 200), text);
}

TEST_F(ChoppySystemCalls, AnInterruptedReadIsRetried)
{
    ASSERT_EQ(write(pipeEnds[1], "hello", 5), 5);
    std::uint8_t buffer[256];
    TransferResult result = readHandle(pipeEnds[0], buffer, 256);
    EXPECT_EQ(result.error, errorSuccess);
    EXPECT_EQ(result.count, 5);
}

// A pipe end that another process left non-blocking: the transfer finds it
// not ready (EAGAIN), waits in poll, and goes on. The poll below makes the
// pipe ready on the spot (it feeds an empty pipe, or drains a full one)
// before it waits, so the wait always ends.
class NonBlockingPipe : public PipeTest {
protected:
    static inline int polls = 0;
    static inline std::string drained;

    static int readyingPoll(pollfd* handles, nfds_t count, int timeout)
    {
        polls++;
        if (handles[0].events & POLLIN) {
            EXPECT_EQ(write(pipeEnds[1], "hello", 5), 5);
        } else {
            char chunk[65536];
            ssize_t n;
            while ((n = read(pipeEnds[0], chunk, sizeof chunk)) > 0) drained.append(chunk, static_cast<size_t>(n));
        }
        return realSystemCalls.poll(handles, count, timeout);
    }

    void SetUp() override
    {
        ASSERT_EQ(pipe2(pipeEnds, O_NONBLOCK), 0);
        polls = 0;
        drained.clear();
        systemCalls.poll = readyingPoll;
    }
};

TEST_F(NonBlockingPipe, AReadWaitsUntilBytesArrive)
{
    std::uint8_t buffer[256];
    TransferResult result = readHandle(pipeEnds[0], buffer, 256);
    EXPECT_EQ(result.error, errorSuccess);
    ASSERT_EQ(result.count, 5);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), 5), "hello");
    EXPECT_EQ(polls, 1);
}

TEST_F(NonBlockingPipe, AWriteToAFullPipeWaitsForRoomAndHandsOverEveryByte)
{
    std::string filler(65536, 'f');
    ssize_t filled = 0;
    for (ssize_t n; (n = write(pipeEnds[1], filler.data(), filler.size())) > 0;) filled += n;
    ASSERT_GT(filled, 0);
    std::string text(300, 'x');
    TransferResult result = writeHandle(pipeEnds[1], reinterpret_cast<const std::uint8_t*>(text.data()), 300);
    EXPECT_EQ(result.error, errorSuccess);
    EXPECT_EQ(result.count, 300);
    EXPECT_GE(polls, 1);
    char back[512];
    ssize_t n;
    while ((n = read(pipeEnds[0], back, sizeof back)) > 0) drained.append(back, static_cast<size_t>(n));
    EXPECT_EQ(drained, std::string(static_cast<size_t>(filled), 'f') + text);
}

TEST(Transfers, AFullDeviceFailsTheWrite)
{
    OpenResult full = createOrEmptyForWriting("/dev/full");
    ASSERT_NE(full.handle, noHandle);
    std::uint8_t bytes[10] = {};
    TransferResult result = writeHandle(full.handle, bytes, 10);
    EXPECT_EQ(result.error, errorDiskFull);
    EXPECT_LT(result.count, 10);
    closeHandle(full.handle);
}

TEST(Transfers, APipeWithoutReaderFailsTheWriteAndTheProcessLives)
{
    int code = runInChild([] {
        turnWriteSignalsIntoErrors();
        int ends[2];
        if (pipe(ends) != 0) return 90;
        close(ends[0]);
        std::uint8_t bytes[4] = {'a', 'b', 'c', 'd'};
        TransferResult result = writeHandle(ends[1], bytes, 4);
        return result.error == errorBrokenPipe && result.count == 0 ? 0 : 1;
    });
    EXPECT_EQ(code, 0);
}

TEST(Transfers, ReadingAClosedPipeIsTheEndOfTheData)
{
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    close(ends[1]);
    std::uint8_t buffer[256];
    TransferResult result = readHandle(ends[0], buffer, 256);
    EXPECT_EQ(result.error, errorSuccess);
    EXPECT_EQ(result.count, 0);
    close(ends[0]);
}

// The end of the data is a read of 0 bytes. A read that fails with EPIPE (a
// FUSE file system can) is an error like any other, and so is a wait for a
// handle that is not ready that fails: the read ends with that error.
struct FailedReadCase {
    const char* what;
    int pipeFlags;
    void (*install)();
    std::uint32_t error;
};

void PrintTo(const FailedReadCase& c, std::ostream* os) { *os << c.what; }

const FailedReadCase failedReads[] = {
    {"read as a broken pipe", 0,
     [] {
         systemCalls.read = [](int, void*, size_t) -> ssize_t {
             errno = EPIPE;
             return -1;
         };
     },
     errorBrokenPipe},
    {"wait without memory", O_NONBLOCK,
     [] {
         systemCalls.poll = [](pollfd*, nfds_t, int) {
             errno = ENOMEM;
             return -1;
         };
     },
     errorNotEnoughMemory},
};

class FailedRead : public PipeTest, public ::testing::WithParamInterface<FailedReadCase> {};

TEST_P(FailedRead, IsAnErrorAndNotTheEnd)
{
    ASSERT_EQ(pipe2(pipeEnds, GetParam().pipeFlags), 0);
    GetParam().install();
    std::uint8_t buffer[16];
    TransferResult result = readHandle(pipeEnds[0], buffer, 16);
    EXPECT_EQ(result.error, GetParam().error);
    EXPECT_EQ(result.count, 0);
}

INSTANTIATE_TEST_SUITE_P(Calls, FailedRead, ::testing::ValuesIn(failedReads));

// A write that hands over nothing and reports no error would never end: it
// fails as a write fault.
TEST_F(PipeTest, AWriteThatHandsOverNothingIsAWriteFault)
{
    ASSERT_EQ(pipe(pipeEnds), 0);
    systemCalls.write = [](int, const void*, size_t) -> ssize_t { return 0; };
    const std::uint8_t bytes[] = {'x', 'y'};
    TransferResult result = writeHandle(pipeEnds[1], bytes, 2);
    EXPECT_EQ(result.error, errorWriteFault);
    EXPECT_EQ(result.count, 0);
}

TEST(Transfers, ReadingAClosedHandleIsInvalidHandle)
{
    std::uint8_t buffer[16];
    TransferResult result = readHandle(1000, buffer, 16);
    EXPECT_EQ(result.error, errorInvalidHandle);
}

TEST(HandleKinds, CharacterDevicesAreTold)
{
    TempDir dir;
    writeFile(dir.file("f"), "x");
    int file = open(dir.file("f").c_str(), O_RDONLY);
    int folder = open(dir.path().c_str(), O_RDONLY);
    int null = open("/dev/null", O_WRONLY);
    int full = open("/dev/full", O_WRONLY);
    int terminal = posix_openpt(O_RDWR | O_NOCTTY);
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    EXPECT_TRUE(isCharacterDevice(null));
    EXPECT_TRUE(isCharacterDevice(full));
    if (terminal >= 0) {
        EXPECT_TRUE(isCharacterDevice(terminal));
    }
    EXPECT_FALSE(isCharacterDevice(file));
    EXPECT_FALSE(isCharacterDevice(folder));
    EXPECT_FALSE(isCharacterDevice(ends[0]));
    EXPECT_FALSE(isCharacterDevice(-1));
    for (int fd : {file, folder, null, full, terminal, ends[0], ends[1]})
        if (fd >= 0) close(fd);
}

TEST(HandleKinds, StandardHandlesAreTheFirstThreeDescriptors)
{
    EXPECT_EQ(standardHandle(StandardHandle::input), 0);
    EXPECT_EQ(standardHandle(StandardHandle::output), 1);
    EXPECT_EQ(standardHandle(StandardHandle::error), 2);
}

}  // namespace

}  // namespace TEST_FILE
