#pragma once
// Pipes and odd handles for stream tests, on the platform that is built.

#include <cstdint>
#include <string>

#include "platform/handle.h"

void closeTestHandle(PlatformHandle handle);
bool handleIsOpen(PlatformHandle handle);

// A readable and writable page followed by a page without access.
struct GuardedPage {
    std::uint8_t* bytes;  // the readable page
    long size;            // of one page
};
GuardedPage mapGuardedPage();
void unmapGuardedPage(const GuardedPage& page);

// The size of the file open on the handle. A file that a stream holds cannot
// be opened a second time on Windows, not even to be read by a test.
long long fileSizeOf(PlatformHandle handle);

// A pipe; the destructor closes the ends still open.
class TestPipe {
public:
    TestPipe();
    ~TestPipe()
    {
        closeReadEnd();
        closeWriteEnd();
    }
    TestPipe(const TestPipe&) = delete;
    TestPipe& operator=(const TestPipe&) = delete;

    PlatformHandle readEnd() const { return read_; }
    PlatformHandle writeEnd() const { return write_; }
    void closeReadEnd()
    {
        closeTestHandle(read_);
        read_ = noHandle;
    }
    void closeWriteEnd()
    {
        closeTestHandle(write_);
        write_ = noHandle;
    }

    // Hands all bytes to the writing end; false when it refuses them.
    bool put(const std::string& bytes);
    // One read of up to capacity bytes from the reading end.
    std::string take(int capacity);

private:
    PlatformHandle read_ = noHandle;
    PlatformHandle write_ = noHandle;
};

// A handle on the null device, open for writing only: reading from it fails.
PlatformHandle openWriteOnlyNullDevice();

// The platform's error number for a read from a handle open for writing only
// (below 19, so the streams store it as it is).
extern const std::uint32_t readFromWriteOnlyError;
