// Reads and writes: every byte is handed over or the write fails; interrupted
// calls are retried; a pipe without a reader is a failure, not a death.

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

#include "platform/error_numbers.h"
#include "platform/file_open.h"
#include "platform/file_transfer.h"
#include "platform/handle_info.h"
#include "platform/process_control.h"
#include "platform/posix/system_calls.h"
#include "support/child_process.h"
#include "support/temp_dir.h"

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

class ChoppySystemCalls : public ::testing::Test {
protected:
    int pipeEnds[2];
    void SetUp() override
    {
        ASSERT_EQ(pipe(pipeEnds), 0);
        callNumber = 0;
        systemCalls.write = choppyWrite;
        systemCalls.read = choppyRead;
    }
    void TearDown() override
    {
        systemCalls = realSystemCalls;
        close(pipeEnds[0]);
        close(pipeEnds[1]);
    }
};

TEST_F(ChoppySystemCalls, AWriteHandsOverEveryByteThroughShortWritesAndInterrupts)
{
    std::string text(200, 'x');
    for (size_t i = 0; i < text.size(); i++) text[i] = static_cast<char>('a' + i % 26);
    TransferResult result = writeHandle(pipeEnds[1], reinterpret_cast<const std::uint8_t*>(text.data()),
                                        static_cast<int>(text.size()));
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
