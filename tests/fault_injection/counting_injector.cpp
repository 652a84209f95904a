/*
 * Puts wrappers into the systemCalls table that make a planned call fail and pass the others on to
 * realSystemCalls. A counted wrapper first asks strikes, which advances the count for its kind; on
 * a hit it logs the target and returns -1 with the planned errno. The names for the log come from
 * descriptorNames, which open and dupAbove fill and close clears. The plan and the counts
 * themselves are kept behind followFaultPlan and strikes.
 */
#include "fault_injection/counting_injector.h"

#include <cerrno>
#include <cstring>

#include "platform/posix/system_calls.h"

namespace {

// The values index the array of counts in fault_plan.cpp, so they must stay from 0 to below its
// size of 16.
enum FaultedCall : long { openCall, readCall, writeCall, closeCall, fstatCall, ftruncateCall, flockCall };

constexpr NamedNumber callNames[] = {
    {"open", openCall},   {"read", readCall},           {"write", writeCall}, {"close", closeCall},
    {"fstat", fstatCall}, {"ftruncate", ftruncateCall}, {"flock", flockCall},
};

constexpr NamedNumber errnoNames[] = {
    {"ENOSPC", ENOSPC}, {"EIO", EIO},       {"EINTR", EINTR}, {"EAGAIN", EAGAIN}, {"EACCES", EACCES},
    {"EMFILE", EMFILE}, {"ENOMEM", ENOMEM}, {"EPIPE", EPIPE}, {"ENOLCK", ENOLCK}, {"EOPNOTSUPP", EOPNOTSUPP},
    {"ENOSYS", ENOSYS}, {"short", 0},
};

// What each descriptor was opened as, for the log.
constexpr int trackedDescriptors = 64;
// An empty string marks a descriptor without a name. The last byte of each row is never written
// and stays zero, so a name cut at 255 characters still ends.
char descriptorNames[trackedDescriptors][256];

const char* nameOf(int fd)
{
    if (fd == 0) return "standard input";
    if (fd == 1) return "standard output";
    if (fd == 2) return "standard error";
    if (fd > 0 && fd < trackedDescriptors && descriptorNames[fd][0] != 0) return descriptorNames[fd];
    return "unknown";
}

void remember(int fd, const char* name)
{
    // A failed open arrives here with -1 and is ignored; descriptors from 64 up work as usual but
    // are logged as "unknown".
    if (fd < 0 || fd >= trackedDescriptors) return;
    std::strncpy(descriptorNames[fd], name, sizeof descriptorNames[fd] - 1);
}

// Called after logFault, because the C library calls that write the log may change errno.
int failWith(long errnoValue)
{
    errno = static_cast<int>(errnoValue);
    return -1;
}

int faultyOpen(const char* path, int flags, mode_t mode)
{
    // A struck open never reaches the system, so it neither creates nor truncates the file.
    if (strikes(openCall)) {
        logFault("open", path);
        return failWith(followedFaultPlan().error);
    }
    int fd = realSystemCalls.open(path, flags, mode);
    remember(fd, path);
    return fd;
}

// Not counted, so it never fails by plan; it only carries the name over to the new descriptor,
// while the old one keeps its own until closed.
int faultyDupAbove(int fd, int lowest)
{
    int moved = realSystemCalls.dupAbove(fd, lowest);
    if (moved >= 0 && fd >= 0 && fd < trackedDescriptors) {
        char name[sizeof descriptorNames[0]];
        std::memcpy(name, descriptorNames[fd], sizeof name);
        remember(moved, name);
    }
    return moved;
}

ssize_t faultyRead(int fd, void* buffer, size_t count)
{
    if (strikes(readCall)) {
        logFault("read", nameOf(fd));
        return failWith(followedFaultPlan().error);
    }
    return realSystemCalls.read(fd, buffer, count);
}

ssize_t faultyWrite(int fd, const void* bytes, size_t count)
{
    if (strikes(writeCall)) {
        logFault("write", nameOf(fd));
        if (followedFaultPlan().error != 0) return failWith(followedFaultPlan().error);
        // Half is rounded down: 7 bytes become 3. A single byte is written whole, so a non-empty
        // write is never turned into an empty one. The caller gets the real result, the smaller
        // count.
        return realSystemCalls.write(fd, bytes, count > 1 ? count / 2 : count);
    }
    return realSystemCalls.write(fd, bytes, count);
}

// The descriptor is released whatever close reports, as on Linux.
int faultyClose(int fd)
{
    bool strike = strikes(closeCall);
    const char* name = nameOf(fd);
    if (strike) logFault("close", name);
    int result = realSystemCalls.close(fd);
    // The system hands out closed numbers again, and a later descriptor must not be logged under
    // the old name.
    if (fd >= 0 && fd < trackedDescriptors) descriptorNames[fd][0] = 0;
    return strike ? failWith(followedFaultPlan().error) : result;
}

int faultyFstat(int fd, struct stat* status)
{
    if (strikes(fstatCall)) {
        logFault("fstat", nameOf(fd));
        return failWith(followedFaultPlan().error);
    }
    return realSystemCalls.fstat(fd, status);
}

int faultyFtruncate(int fd, off_t length)
{
    if (strikes(ftruncateCall)) {
        logFault("ftruncate", nameOf(fd));
        return failWith(followedFaultPlan().error);
    }
    return realSystemCalls.ftruncate(fd, length);
}

int faultyFlock(int fd, int operation)
{
    if (strikes(flockCall)) {
        logFault("flock", nameOf(fd));
        return failWith(followedFaultPlan().error);
    }
    return realSystemCalls.flock(fd, operation);
}

}  // namespace

bool faultPlanFromEnvironment(FaultPlan& plan) { return faultPlanFromEnvironment(plan, callNames, errnoNames); }

void installFaultInjector(const FaultPlan& plan)
{
    // The plan is in place before the first wrapper can be called through the table.
    followFaultPlan(plan);
    systemCalls.open = faultyOpen;
    systemCalls.dupAbove = faultyDupAbove;
    systemCalls.read = faultyRead;
    systemCalls.write = faultyWrite;
    systemCalls.close = faultyClose;
    systemCalls.fstat = faultyFstat;
    systemCalls.ftruncate = faultyFtruncate;
    systemCalls.flock = faultyFlock;
}
