#pragma once
// A fixture for stream tests: a fresh folder, no code pending before or after,
// and helpers to bind and open streams by plain strings.

#include <gtest/gtest.h>
#include <string>

#include "support/temp_dir.h"
#include "textio/pending_io_error.h"
#include "textio/standard_streams.h"
#include "textio/stream_lifecycle.h"
#include "textio/text_stream.h"

inline ByteView bytesOf(const std::string& text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), static_cast<int>(text.size())};
}

// A stream open for reading on a handle the test opened itself, with its
// buffer empty.
inline TextStream readingStreamOn(PlatformHandle handle)
{
    TextStream stream{};
    stream.state = StreamState::reading;
    stream.handle = handle;
    return stream;
}

class StreamTest : public ::testing::Test {
protected:
    TempDir dir;

    void SetUp() override
    {
        pendingIoError = 0;
        setUpStandardStreams();
    }
    void TearDown() override { pendingIoError = 0; }

    void openReading(TextStream& stream, const std::string& name)
    {
        stream = TextStream{};
        bindName(stream, bytesOf(name));
        openForReading(stream);
    }
    void openWriting(TextStream& stream, const std::string& name)
    {
        stream = TextStream{};
        bindName(stream, bytesOf(name));
        openForWriting(stream);
    }
    // A stream reading the given bytes from a file of the fixture's folder.
    void openReadingBytes(TextStream& stream, const std::string& bytes)
    {
        writeFile(dir.file("data.txt"), bytes);
        openReading(stream, dir.file("data.txt"));
        ASSERT_EQ(pendingIoError, 0);
    }
};
