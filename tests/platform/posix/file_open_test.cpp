// Opening files: the error numbers callers see, holding files without sharing,
// both folder separators, and descriptors that never take a standard number.

#include <cerrno>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <ostream>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/posix/error_numbers.h"
#include "platform/file_open.h"
#include "platform/handle_close.h"
#include "platform/posix/system_calls.h"
#include "support/child_process.h"
#include "support/temp_dir.h"

namespace TEST_FILE {

namespace {

// Drives the two open calls, for reading and for writing, and compares the error number, the
// handle and the contents left on disk with what callers may rely on. Checks that lower a limit,
// drop privileges, close standard descriptors or replace entries of the systemCalls table run in a
// child process, so that the test process keeps its own state; the child's exit code carries the
// verdict, zero for success and a distinct number for the step that went wrong. Failures of the
// system are staged by putting captureless functions into systemCalls, which take their settings
// from file-level variables that must be set before the open.
enum class Open { reading, writing };

// Lets a table row choose the call as data. Reading needs an existing file, while writing creates
// a missing one, so for a writing row the failure has to come from the folder part or from the
// kind of file.
OpenResult openAs(Open how, const std::string& name)
{
    return how == Open::reading ? openExistingForReading(name.c_str()) : createOrEmptyForWriting(name.c_str());
}

// The prepare function is a plain pointer, so a row's lambda cannot capture anything; it gets the
// temporary folder as its argument and may create files there before it returns the name.
struct ErrorCase {
    const char* what;
    Open how;
    std::string (*prepare)(const TempDir& dir);  // returns the name to open
    std::uint32_t error;
};

// The system answers ENOENT for a missing file and for a missing folder alike, and the errno
// mapping below turns ENOENT into errorFileNotFound. The missing-folder rows therefore demand a
// distinction that the errno alone cannot give. The file in the root folder is the edge case of
// it: its folder part is just the leading slash, and that folder exists.
const ErrorCase errorCases[] = {
    {"missing file", Open::reading, [](const TempDir& d) { return d.file("absent.txt"); }, errorFileNotFound},
    {"missing file in the root folder", Open::reading,
     [](const TempDir&) { return std::string("/absent-in-root.txt"); }, errorFileNotFound},
    {"missing folder, reading", Open::reading, [](const TempDir& d) { return d.file("nofolder/in.txt"); },
     errorPathNotFound},
    {"missing folder, writing", Open::writing, [](const TempDir& d) { return d.file("nofolder/out.txt"); },
     errorPathNotFound},
    {"path through a plain file", Open::reading,
     [](const TempDir& d) {
         // A plain file stands where the path needs a folder, which the system reports as ENOTDIR
         // rather than ENOENT; the caller must see the same number as for a missing folder.
         writeFile(d.file("plain"), "x");
         return d.file("plain/in.txt");
     },
     errorPathNotFound},
    {"path through a plain file, writing", Open::writing,
     [](const TempDir& d) {
         writeFile(d.file("plain"), "x");
         return d.file("plain/out.txt");
     },
     errorPathNotFound},
    {"folder opened for reading", Open::reading, [](const TempDir& d) { return d.path(); }, errorAccessDenied},
    {"folder opened for writing", Open::writing, [](const TempDir& d) { return d.path(); }, errorAccessDenied},
};

class OpenErrors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(OpenErrors, GiveTheirNumberAndNoHandle)
{
    // Each row gets a fresh folder, so the file "plain" that one row creates cannot change the
    // outcome of another.
    TempDir dir;
    const ErrorCase& c = GetParam();
    OpenResult result = openAs(c.how, c.prepare(dir));
    EXPECT_EQ(result.error, c.error) << c.what;
    EXPECT_EQ(result.handle, noHandle) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Table, OpenErrors, ::testing::ValuesIn(errorCases));

TEST(OpenErrorsOfTheSystem, AccessRefusedIsFive)
{
    TempDir dir;
    std::string name = dir.file("secret.txt");
    writeFile(name, "data");
    chmod(name.c_str(), 0);
    // Root reads anything: the check runs as an unprivileged user then.
    int code = runInChild([&] {
        // The group has to change first: once the user id is given up, the process may no longer
        // change its group. The exit code 90 marks a failed preparation, apart from the verdicts 0
        // to 3 below.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return 90;
        OpenResult r = openExistingForReading(name.c_str());
        OpenResult w = createOrEmptyForWriting(name.c_str());
        // The two verdicts add up as bits: 1 means that reading gave the wrong error, 2 that
        // writing did, and 3 that both did.
        return (r.error == errorAccessDenied ? 0 : 1) + (w.error == errorAccessDenied ? 0 : 2);
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(readFile(name), "data");
}

TEST(OpenErrorsOfTheSystem, TooManyOpenFilesIsFour)
{
    TempDir dir;
    std::string name = dir.file("in.txt");
    writeFile(name, "data");
    int code = runInChild([&] {
        // A limit of 3 allows only the descriptors 0, 1 and 2. With those taken by the standard
        // streams, the next open fails with EMFILE. The hard limit is lowered too, which an
        // unprivileged process cannot undo, hence the child.
        struct rlimit limit = {3, 3};
        if (setrlimit(RLIMIT_NOFILE, &limit) != 0) return 90;
        return openExistingForReading(name.c_str()).error == errorTooManyOpenFiles ? 0 : 1;
    });
    EXPECT_EQ(code, 0);
}

TEST(OpenErrorsOfTheSystem, ReadOnlyFileSystemIsNineteen)
{
    TempDir dir;
    std::string mountPoint = dir.file("ro");
    mkdir(mountPoint.c_str(), 0755);
    int code = runInChild([&] {
        // Needs a privilege that many environments withhold. The exit code 77 tells the parent to
        // skip the test instead of failing it.
        if (unshare(CLONE_NEWNS) != 0) return 77;
        // Without this, the new namespace may still share mount events with the one it was copied
        // from, and the read-only mount below could appear outside the child.
        if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return 77;
        if (mount("tmpfs", mountPoint.c_str(), "tmpfs", MS_RDONLY, nullptr) != 0) return 77;
        // The name does not exist on the fresh tmpfs, so the open would have to create it, and
        // that is what a read-only file system refuses.
        return createOrEmptyForWriting((mountPoint + "/out.txt").c_str()).error == errorWriteProtect ? 0 : 1;
    });
    if (code == 77) GTEST_SKIP() << "no private mount namespace here";
    EXPECT_EQ(code, 0);
}

TEST(ErrnoMapping, NoFailureIsEverZero)
{
    // An open reports success through errorSuccess, so an errno that the mapping does not know
    // must still yield some other number, or a failed open would look like a good one. The loop
    // covers 1 to 133.
    for (int e = 1; e < 134; e++) EXPECT_NE(errorNumberFromErrno(e), errorSuccess) << "errno " << e;
}

struct ErrnoCase {
    int errnoValue;
    std::uint32_t error;
};

TEST(ErrnoMapping, KnownNumbers)
{
    // Several causes share one number, so the mapping cannot be reversed: EMFILE (the limit of the
    // process) and ENFILE (that of the system) both become errorTooManyOpenFiles.
    const ErrnoCase cases[] = {
        {ENOENT, errorFileNotFound},
        {ENOTDIR, errorPathNotFound},
        {EMFILE, errorTooManyOpenFiles},
        {ENFILE, errorTooManyOpenFiles},
        {EACCES, errorAccessDenied},
        {EPERM, errorAccessDenied},
        {EISDIR, errorAccessDenied},
        {EBADF, errorInvalidHandle},
        {EROFS, errorWriteProtect},
        {ENOSPC, errorDiskFull},
        {EPIPE, errorBrokenPipe},
        {ENAMETOOLONG, errorInvalidName},
        {EIO, errorGeneralFailure},
        {ELOOP, errorCantResolveFileName},
        // The causes the table of run-time errors (doc/data/run-time-errors.tsv) names.
        {EDQUOT, errorDiskFull},
        {EFBIG, errorDiskFull},
        {ETXTBSY, errorSharingViolation},
        {EINVAL, errorInvalidParameter},
        {ENXIO, errorNotReady},
        {ENODEV, errorNotReady},
        {ESTALE, errorGeneralFailure},
        {EFAULT, errorGeneralFailure},
        {EOVERFLOW, errorGeneralFailure},
    };
    for (const ErrnoCase& c : cases) EXPECT_EQ(errorNumberFromErrno(c.errnoValue), c.error) << "errno " << c.errnoValue;
}

// Each test starts with in.txt written and held open for reading. The folder is declared before
// the name because members are initialised in that order and the name is built from the folder.
class Sharing : public ::testing::Test {
protected:
    TempDir dir;
    std::string input = dir.file("in.txt");
    const std::string contents = "smith\n20 3.5\n";
    PlatformHandle held = noHandle;

    void SetUp() override
    {
        writeFile(input, contents);
        held = openExistingForReading(input.c_str()).handle;
        ASSERT_NE(held, noHandle);
    }
    void TearDown() override
    {
        // A test may have closed the file and failed to open it again; held is then noHandle and
        // there is nothing to close.
        if (held != noHandle) closeHandle(held);
    }
};

TEST_F(Sharing, ASecondOpenInTheSameProcessIsRefused)
{
    OpenResult second = openExistingForReading(input.c_str());
    EXPECT_EQ(second.error, errorSharingViolation);
    EXPECT_EQ(second.handle, noHandle);
}

TEST_F(Sharing, AnOpenByAnotherProcessIsRefused)
{
    // The child only reports whether it was refused; the handle that causes the refusal is the one
    // opened in SetUp, which stays open until TearDown.
    int code = runInChild([&] { return openExistingForReading(input.c_str()).error == errorSharingViolation ? 0 : 1; });
    EXPECT_EQ(code, 0);
}

TEST_F(Sharing, TheFileOpensAgainOnceReleased)
{
    closeHandle(held);
    // The new handle replaces the closed one in the fixture, so TearDown closes the right handle
    // and does not close the old one twice.
    held = openExistingForReading(input.c_str()).handle;
    EXPECT_NE(held, noHandle);
}

// Every name of dir's in.txt: itself, through "." and "..", a symbolic
// link, a hard link, a backslash.
std::vector<std::string> namesOfInput(const TempDir& dir)
{
    // The file must exist before this is called, since a hard link needs a target. The folder
    // "sub" is there only so that "sub/.." can be resolved. The hard link is the hardest name to
    // recognise: no resolving of paths leads from it to in.txt, only the identity of the file
    // does.
    std::string input = dir.file("in.txt");
    symlink(input.c_str(), dir.file("link.txt").c_str());
    link(input.c_str(), dir.file("hard.txt").c_str());
    mkdir(dir.file("sub").c_str(), 0755);
    return {input,
            dir.path() + "/./in.txt",
            dir.path() + "/sub/../in.txt",
            dir.file("link.txt"),
            dir.file("hard.txt"),
            dir.path() + "\\in.txt"};
}

TEST_F(Sharing, NoOtherNameForTheFileCanEmptyIt)
{
    for (const std::string& name : namesOfInput(dir)) {
        OpenResult result = createOrEmptyForWriting(name.c_str());
        EXPECT_EQ(result.error, errorSharingViolation) << name;
        // The error alone is not enough: an open that truncated first and checked afterwards would
        // report the violation and still have lost the contents.
        EXPECT_EQ(readFile(input), contents) << name;
    }
}

// A file system that cannot lock (an NFS mount without a lock service):
// every flock fails with this errno.
int lockErrno = 0;

class WithoutLocks : public ::testing::TestWithParam<int> {};

// With every lock call failing, the refusal has to come from what the process itself remembers of
// the files it holds. The child's exit code names the stage: 10 for the first open, 20 for a write
// under another name, 30 for a second read, 40 for lost contents, 50 for the open after release.
TEST_P(WithoutLocks, NoOtherNameForAFileThisProcessHoldsCanEmptyIt)
{
    TempDir dir;
    std::string input = dir.file("in.txt");
    const std::string contents = "smith\n20 3.5\n";
    writeFile(input, contents);
    std::vector<std::string> names = namesOfInput(dir);
    int code = runInChild([&] {
        // The replacement below must be convertible to a function pointer and so cannot capture
        // the parameter; it reads this variable instead.
        lockErrno = GetParam();
        systemCalls.flock = [](int, int) {
            errno = lockErrno;
            return -1;
        };
        // A file system without locks must not make files unusable, so this open succeeds although
        // its lock call fails.
        OpenResult held = openExistingForReading(input.c_str());
        if (held.handle == noHandle) return 10;
        for (const std::string& name : names)
            if (createOrEmptyForWriting(name.c_str()).error != errorSharingViolation) return 20;
        if (openExistingForReading(input.c_str()).error != errorSharingViolation) return 30;
        if (readFile(input) != contents) return 40;
        // Released, the file opens again, and is emptied.
        closeHandle(held.handle);
        OpenResult again = createOrEmptyForWriting(input.c_str());
        if (again.handle == noHandle) return 50;
        closeHandle(again.handle);
        return 0;
    });
    EXPECT_EQ(code, 0);
    // The last open in the child emptied the file, and the parent sees that on disk.
    EXPECT_EQ(readFile(input), "");
}

INSTANTIATE_TEST_SUITE_P(Errors, WithoutLocks, ::testing::Values(ENOLCK, EOPNOTSUPP, ENOSYS),
                         [](const ::testing::TestParamInfo<int>& info) {
                             // The test framework needs a distinct name of letters and digits for
                             // each value; EOPNOTSUPP is the one left for the last branch.
                             return info.param == ENOLCK   ? "NoLockService"
                                    : info.param == ENOSYS ? "NoLockCall"
                                                           : "NoLockSupport";
                         });

TEST(FileNames, BackslashSeparatesFoldersLikeSlash)
{
    TempDir dir;
    mkdir(dir.file("sub").c_str(), 0755);
    writeFile(dir.file("sub/in.txt"), "x");
    // To the system a backslash is an ordinary character of a name, so without translation this
    // would ask for a single oddly named file that does not exist.
    std::string backslashed = dir.path() + "\\sub\\in.txt";
    OpenResult result = openExistingForReading(backslashed.c_str());
    ASSERT_NE(result.handle, noHandle) << result.error;
    closeHandle(result.handle);
}

TEST(CreateOrEmpty, CreatesAMissingFileAndEmptiesAnExistingOne)
{
    TempDir dir;
    std::string name = dir.file("out.txt");
    OpenResult created = createOrEmptyForWriting(name.c_str());
    ASSERT_NE(created.handle, noHandle);
    closeHandle(created.handle);
    EXPECT_TRUE(fileExists(name));
    writeFile(name, "old contents");
    OpenResult emptied = createOrEmptyForWriting(name.c_str());
    ASSERT_NE(emptied.handle, noHandle);
    // Read while the handle is still open, which shows that the file is emptied by the open and
    // not by the close.
    EXPECT_EQ(readFile(name), "");
    closeHandle(emptied.handle);
}

TEST(CreateOrEmpty, DevicesOpenWithoutBeingHeld)
{
    OpenResult first = createOrEmptyForWriting("/dev/null");
    // The first handle is still open here; for a regular file this second open would be a sharing
    // violation.
    OpenResult second = createOrEmptyForWriting("/dev/null");
    EXPECT_NE(first.handle, noHandle);
    EXPECT_NE(second.handle, noHandle);
    closeHandle(first.handle);
    closeHandle(second.handle);
}

TEST(Descriptors, AFileNeverTakesAStandardNumber)
{
    TempDir dir;
    std::string name = dir.file("in.txt");
    writeFile(name, "x");
    int code = runInChild([&] {
        // The system hands out the lowest free number, so with 0 closed a plain open would return
        // 0, and the file would pass for standard input.
        close(0);
        close(2);
        OpenResult result = openExistingForReading(name.c_str());
        if (result.handle < 3) return 1;
        // Moving a descriptor upwards leaves the low one behind unless it is closed; F_GETFD fails
        // with -1 exactly when the number is not open.
        if (fcntl(0, F_GETFD) != -1 || fcntl(2, F_GETFD) != -1) return 2;  // still closed
        return 0;
    });
    EXPECT_EQ(code, 0);
}

// The table of held files has sixteen places: a seventeenth file is refused
// as too many open files until one is closed; a file of another file system
// is never taken for a held one.
TEST(HeldFiles, SixteenAtOnceThenTooManyUntilOneIsClosed)
{
    TempDir dir;
    // Seventeen files, file0 to file16: one more than can be held together.
    for (int i = 0; i <= 16; i++) writeFile(dir.file("file" + std::to_string(i)), "x");
    int code = runInChild([&] {
        std::vector<PlatformHandle> held;
        for (int i = 0; i < 16; i++) {
            OpenResult result = openExistingForReading(dir.file("file" + std::to_string(i)).c_str());
            if (result.error != errorSuccess) return 1;
            held.push_back(result.handle);
        }
        OpenResult refused = openExistingForReading(dir.file("file16").c_str());
        if (refused.error != errorTooManyOpenFiles || refused.handle != noHandle) return 2;
        // Frees one place of the sixteen, which file16 then takes and gives back, so fifteen files
        // are still held when the file under /proc is opened.
        closeHandle(held.back());
        held.pop_back();
        OpenResult taken = openExistingForReading(dir.file("file16").c_str());
        if (taken.error != errorSuccess) return 3;
        closeHandle(taken.handle);
        OpenResult elsewhere = openExistingForReading("/proc/self/stat");
        if (elsewhere.error != errorSuccess) return 4;
        closeHandle(elsewhere.handle);
        for (PlatformHandle handle : held) closeHandle(handle);
        return 0;
    });
    EXPECT_EQ(code, 0);
}

// Each call an open makes fails once with the given errno, then works.
int firstCallErrno = 0;
// Counts the staged failures, which also tells the test whether the call in question was reached
// at all.
int callsFailed = 0;

// With callsFailed at 0, the first call raises it to 1, sets errno and returns true; later calls
// return false and leave errno alone, so the caller goes on to the real function. A retry after
// EINTR therefore succeeds.
bool failThisCall()
{
    if (callsFailed > 0) return false;
    callsFailed++;
    errno = firstCallErrno;
    return true;
}

void failOpenOnce()
{
    // On the staged failure the real function is not called, so no descriptor is opened that
    // nobody would close.
    systemCalls.open = [](const char* p, int f, mode_t m) {
        return failThisCall() ? -1 : realSystemCalls.open(p, f, m);
    };
}
void failFstatOnce()
{
    systemCalls.fstat = [](int fd, struct stat* s) { return failThisCall() ? -1 : realSystemCalls.fstat(fd, s); };
}
void failFlockOnce()
{
    systemCalls.flock = [](int fd, int op) { return failThisCall() ? -1 : realSystemCalls.flock(fd, op); };
}
void failFtruncateOnce()
{
    systemCalls.ftruncate = [](int fd, off_t n) { return failThisCall() ? -1 : realSystemCalls.ftruncate(fd, n); };
}
void failDupAboveOnce()
{
    systemCalls.dupAbove = [](int fd, int low) { return failThisCall() ? -1 : realSystemCalls.dupAbove(fd, low); };
}

struct FailingCallCase {
    const char* call;
    void (*install)();
    int errnoValue;
    std::uint32_t error;  // errorSuccess: the open goes through as if nothing had failed
};

// The test framework finds this overload by the argument's type and uses it to print a parameter;
// its fallback would dump the raw bytes, pointers included.
void PrintTo(const FailingCallCase& c, std::ostream* os) { *os << c.call << " errno " << c.errnoValue; }

class FailingCall : public ::testing::TestWithParam<FailingCallCase> {};

// The output file of a run, opened with standard input closed, so that the
// open's descriptor has to move above the standard numbers.
TEST_P(FailingCall, OnceInAnOpenForWriting)
{
    TempDir dir;
    std::string name = dir.file("out.txt");
    writeFile(name, "old listing");
    const FailingCallCase& c = GetParam();
    int code = runInChild([&] {
        close(0);
        // The errno and the counter have to be in place before the open runs, because the
        // installed function reads both at its first call.
        firstCallErrno = c.errnoValue;
        callsFailed = 0;
        c.install();
        OpenResult result = createOrEmptyForWriting(name.c_str());
        // Puts the real calls back before the verdict, whatever the open returned.
        systemCalls = realSystemCalls;
        // A count of 0 means that the open never made the call under test, and the case would
        // otherwise pass without having checked anything.
        if (callsFailed != 1) return 10;
        if (result.error != c.error) return 20;
        // A handle must be present exactly when success is expected: an error with a handle is as
        // wrong as success without one.
        if ((result.handle == noHandle) != (c.error != errorSuccess)) return 30;
        return 0;
    });
    EXPECT_EQ(code, 0);
    // A failed open must leave the old listing whole. For the flock and dupAbove failures this
    // means that nothing may be emptied before those steps have succeeded.
    EXPECT_EQ(readFile(name), c.error == errorSuccess ? "" : "old listing");
}

INSTANTIATE_TEST_SUITE_P(Calls, FailingCall,
                         ::testing::Values(FailingCallCase{"open", failOpenOnce, EINTR, errorSuccess},
                                           FailingCallCase{"fstat", failFstatOnce, EINTR, errorSuccess},
                                           FailingCallCase{"flock", failFlockOnce, EINTR, errorSuccess},
                                           FailingCallCase{"ftruncate", failFtruncateOnce, EINTR, errorSuccess},
                                           FailingCallCase{"dupAbove", failDupAboveOnce, EINTR, errorSuccess},
                                           FailingCallCase{"open", failOpenOnce, ENOMEM, errorNotEnoughMemory},
                                           FailingCallCase{"fstat", failFstatOnce, ENOMEM, errorNotEnoughMemory},
                                           FailingCallCase{"flock", failFlockOnce, ENOLCK, errorSuccess},
                                           FailingCallCase{"flock", failFlockOnce, EIO, errorGeneralFailure},
                                           FailingCallCase{"flock", failFlockOnce, ENOSYS, errorSuccess},
                                           FailingCallCase{"flock", failFlockOnce, EWOULDBLOCK, errorSharingViolation},
                                           FailingCallCase{"ftruncate", failFtruncateOnce, EIO, errorGeneralFailure},
                                           FailingCallCase{"dupAbove", failDupAboveOnce, EMFILE,
                                                           errorTooManyOpenFiles}),
                         [](const ::testing::TestParamInfo<FailingCallCase>& info) {
                             // The name joins the call and the outcome, as in "flockInterrupted".
                             // EIO, EWOULDBLOCK and the lock errnos all occur with flock, so they
                             // need different words; a new row whose errno falls into the last
                             // branch clashes if its call already has a "Failing" row.
                             const char* outcome = info.param.errnoValue == EINTR         ? "Interrupted"
                                                   : info.param.errnoValue == ENOMEM      ? "OutOfMemory"
                                                   : info.param.errnoValue == ENOLCK      ? "WithoutLocks"
                                                   : info.param.errnoValue == ENOSYS      ? "WithoutLockCalls"
                                                   : info.param.errnoValue == EWOULDBLOCK ? "HeldElsewhere"
                                                                                          : "Failing";
                             return std::string(info.param.call) + outcome;
                         });

}  // namespace

}  // namespace TEST_FILE
