// Opening named files over CreateFileA: the error numbers of real failures as
// GetLastError gives them, a file held without sharing under every spelling
// of its name, an inheritable handle, and a file emptied at its creation.

#include "platform/file_open.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "platform/error_numbers.h"
#include "platform/handle_close.h"
#include "platform/handle_info.h"
#include "support/temp_dir.h"

namespace TEST_FILE {

namespace {

// Each test gets its own folder holding in.txt and an empty sub folder. A test parks the handle it
// opens in held, and TearDown closes it even when an ASSERT has ended the test early.
class WindowsFileOpen : public testing::Test {
protected:
    TempDir dir;
    // Built from dir, so dir has to stay declared above it: members are initialised in the order
    // of their declaration.
    std::string folder = dir.path() + "\\";
    PlatformHandle held = noHandle;

    void SetUp() override
    {
        writeFile(folder + "in.txt", "kept bytes\r\n");
        // Serves twice: as a folder that cannot be opened as a file, and as a step in spellings
        // such as sub\..\in.txt.
        std::filesystem::create_directory(folder + "sub");
    }
    // Runs before dir is destroyed, so no handle is still open on a file in the folder by then.
    void TearDown() override { closeHandle(held); }
};

struct FailureCase {
    const char* what;
    const char* name;
    bool forWriting;
    std::uint32_t error;
};

std::ostream& operator<<(std::ostream& out, const FailureCase& c) { return out << c.what; }

// WithParamInterface adds only GetParam. TestWithParam would bring in a second testing::Test
// beside the one inherited through WindowsFileOpen.
class WindowsOpenFailure : public WindowsFileOpen, public testing::WithParamInterface<FailureCase> {};

TEST_P(WindowsOpenFailure, GivesThePlatformErrorNumber)
{
    const FailureCase& c = GetParam();
    std::string name = folder + c.name;
    OpenResult result = c.forWriting ? createOrEmptyForWriting(name.c_str()) : openExistingForReading(name.c_str());
    EXPECT_EQ(result.handle, noHandle);
    EXPECT_EQ(result.error, c.error);
}

INSTANTIATE_TEST_SUITE_P(Failures, WindowsOpenFailure,
                         testing::Values(FailureCase{"missingFile", "absent.txt", false, errorFileNotFound},
                                         FailureCase{"missingFolder", "nodir\\in.txt", false, errorPathNotFound},
                                         FailureCase{"missingFolderForWriting", "nodir\\out.txt", true,
                                                     errorPathNotFound},
                                         FailureCase{"folderForReading", "sub", false, errorAccessDenied},
                                         FailureCase{"folderForWriting", "sub", true, errorAccessDenied},
                                         FailureCase{"wildcardInName", "in*.txt", false, errorInvalidName}));

// While the file is held, every spelling of its name is refused with a
// sharing violation, for reading and for writing, and the file keeps its bytes.
TEST_F(WindowsFileOpen, AHeldFileIsRefusedUnderEverySpellingOfItsName)
{
    held = openExistingForReading((folder + "in.txt").c_str()).handle;
    ASSERT_NE(held, noHandle);
    // nodir does not exist, yet nodir\..\in.txt still names the file: Windows resolves the dot-dot
    // steps in the text of the path before it looks anything up. The upper-case and mixed-case
    // forms rely on file names being compared without regard to case.
    const char* spellings[] = {"in.txt",        ".\\in.txt",         "./in.txt",          "sub\\..\\in.txt",
                               "sub/../in.txt", "sub\\\\..\\in.txt", "nodir\\..\\in.txt", "IN.TXT",
                               "In.Txt"};
    for (const char* spelling : spellings) {
        std::string name = folder + spelling;
        OpenResult reading = openExistingForReading(name.c_str());
        EXPECT_EQ(reading.handle, noHandle) << spelling;
        EXPECT_EQ(reading.error, errorSharingViolation) << spelling;
        // This open would empty the file if it got through, which the comparison of the contents
        // at the end would show.
        OpenResult writing = createOrEmptyForWriting(name.c_str());
        EXPECT_EQ(writing.handle, noHandle) << spelling;
        EXPECT_EQ(writing.error, errorSharingViolation) << spelling;
    }
    // The file must be released before readFile can open it, and held is reset so that TearDown
    // does not close the same handle a second time.
    closeHandle(held);
    held = noHandle;
    EXPECT_EQ(readFile(folder + "in.txt"), "kept bytes\r\n");
}

TEST_F(WindowsFileOpen, TheHandleIsInheritable)
{
    held = openExistingForReading((folder + "in.txt").c_str()).handle;
    ASSERT_NE(held, noHandle);
    DWORD flags = 0;
    ASSERT_TRUE(GetHandleInformation(reinterpret_cast<HANDLE>(held), &flags));
    EXPECT_NE(flags & HANDLE_FLAG_INHERIT, 0u);
}

TEST_F(WindowsFileOpen, WritingEmptiesAnExistingFileAtOnce)
{
    held = createOrEmptyForWriting((folder + "in.txt").c_str()).handle;
    ASSERT_NE(held, noHandle);
    WIN32_FILE_ATTRIBUTE_DATA data = {};
    // The size is asked for by name while the handle is still open and nothing has been written,
    // so a size of 0 shows that the open itself dropped the 12 bytes from SetUp.
    ASSERT_TRUE(GetFileAttributesExA((folder + "in.txt").c_str(), GetFileExInfoStandard, &data));
    EXPECT_EQ(data.nFileSizeLow, 0u);
    EXPECT_FALSE(isCharacterDevice(held));
}

// NUL is the character device of every Windows system.
TEST_F(WindowsFileOpen, TheNullDeviceIsACharacterDevice)
{
    // Passed without the folder, since NUL names a device and not a file in a directory.
    held = createOrEmptyForWriting("NUL").handle;
    ASSERT_NE(held, noHandle);
    EXPECT_TRUE(isCharacterDevice(held));
}

}  // namespace

}  // namespace TEST_FILE
