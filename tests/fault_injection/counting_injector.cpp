#include "fault_injection/counting_injector.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "platform/posix/system_calls.h"

namespace {

FaultPlan plan;
int counts[7] = {};
bool logged = false;

// What each descriptor was opened as, for the log.
constexpr int trackedDescriptors = 64;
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
    if (fd < 0 || fd >= trackedDescriptors) return;
    std::strncpy(descriptorNames[fd], name, sizeof descriptorNames[fd] - 1);
}

const char* callName(FaultedCall call)
{
    switch (call) {
    case FaultedCall::open: return "open";
    case FaultedCall::read: return "read";
    case FaultedCall::write: return "write";
    case FaultedCall::close: return "close";
    case FaultedCall::fstat: return "fstat";
    case FaultedCall::ftruncate: return "ftruncate";
    case FaultedCall::flock: return "flock";
    }
    return "?";
}

void logFault(FaultedCall call, const char* target)
{
    if (logged || plan.logPath.empty()) return;
    logged = true;
    int fd = realSystemCalls.open(plan.logPath.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return;
    std::string line = std::string(callName(call)) + " " + target + "\n";
    realSystemCalls.write(fd, line.data(), line.size());
    realSystemCalls.close(fd);
}

// Counts the call; true when it is to fail.
bool strikes(FaultedCall call)
{
    if (call != plan.call) return false;
    int n = ++counts[static_cast<int>(call)];
    return plan.fromThenOn ? n >= plan.nth : n == plan.nth;
}

int failWith(int errnoValue)
{
    errno = errnoValue;
    return -1;
}

int faultyOpen(const char* path, int flags, mode_t mode)
{
    if (strikes(FaultedCall::open)) {
        logFault(FaultedCall::open, path);
        return failWith(plan.errnoValue);
    }
    int fd = realSystemCalls.open(path, flags, mode);
    remember(fd, path);
    return fd;
}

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
    if (strikes(FaultedCall::read)) {
        logFault(FaultedCall::read, nameOf(fd));
        return failWith(plan.errnoValue);
    }
    return realSystemCalls.read(fd, buffer, count);
}

ssize_t faultyWrite(int fd, const void* bytes, size_t count)
{
    if (strikes(FaultedCall::write)) {
        logFault(FaultedCall::write, nameOf(fd));
        if (plan.errnoValue != 0) return failWith(plan.errnoValue);
        return realSystemCalls.write(fd, bytes, count > 1 ? count / 2 : count);
    }
    return realSystemCalls.write(fd, bytes, count);
}

// The descriptor is released whatever close reports, as on Linux.
int faultyClose(int fd)
{
    bool strike = strikes(FaultedCall::close);
    const char* name = nameOf(fd);
    if (strike) logFault(FaultedCall::close, name);
    int result = realSystemCalls.close(fd);
    if (fd >= 0 && fd < trackedDescriptors) descriptorNames[fd][0] = 0;
    return strike ? failWith(plan.errnoValue) : result;
}

int faultyFstat(int fd, struct stat* status)
{
    if (strikes(FaultedCall::fstat)) {
        logFault(FaultedCall::fstat, nameOf(fd));
        return failWith(plan.errnoValue);
    }
    return realSystemCalls.fstat(fd, status);
}

int faultyFtruncate(int fd, off_t length)
{
    if (strikes(FaultedCall::ftruncate)) {
        logFault(FaultedCall::ftruncate, nameOf(fd));
        return failWith(plan.errnoValue);
    }
    return realSystemCalls.ftruncate(fd, length);
}

int faultyFlock(int fd, int operation)
{
    if (strikes(FaultedCall::flock)) {
        logFault(FaultedCall::flock, nameOf(fd));
        return failWith(plan.errnoValue);
    }
    return realSystemCalls.flock(fd, operation);
}

struct NamedErrno {
    const char* name;
    int value;
};

constexpr NamedErrno errnoNames[] = {
    {"ENOSPC", ENOSPC}, {"EIO", EIO},       {"EINTR", EINTR},   {"EAGAIN", EAGAIN},
    {"EACCES", EACCES}, {"EMFILE", EMFILE}, {"ENOMEM", ENOMEM}, {"ENOLCK", ENOLCK},
    {"EOPNOTSUPP", EOPNOTSUPP}, {"ENOSYS", ENOSYS}, {"short", 0},
};

bool callFromName(const char* name, FaultedCall& call)
{
    for (FaultedCall c : {FaultedCall::open, FaultedCall::read, FaultedCall::write, FaultedCall::close,
                          FaultedCall::fstat, FaultedCall::ftruncate, FaultedCall::flock})
        if (std::strcmp(name, callName(c)) == 0) {
            call = c;
            return true;
        }
    return false;
}

}  // namespace

bool faultPlanFromEnvironment(FaultPlan& result)
{
    const char* call = std::getenv("STUDENT_RECORDS_FAULT_CALL");
    const char* nth = std::getenv("STUDENT_RECORDS_FAULT_NTH");
    const char* error = std::getenv("STUDENT_RECORDS_FAULT_ERROR");
    if (call == nullptr || nth == nullptr || error == nullptr) return false;
    if (!callFromName(call, result.call)) return false;
    result.nth = std::atoi(nth);
    bool known = false;
    for (const NamedErrno& e : errnoNames)
        if (std::strcmp(error, e.name) == 0) {
            result.errnoValue = e.value;
            known = true;
        }
    if (!known) return false;
    const char* repeat = std::getenv("STUDENT_RECORDS_FAULT_FROM_THEN_ON");
    result.fromThenOn = repeat != nullptr && std::strcmp(repeat, "1") == 0;
    const char* log = std::getenv("STUDENT_RECORDS_FAULT_LOG");
    if (log != nullptr) result.logPath = log;
    return true;
}

void installFaultInjector(const FaultPlan& newPlan)
{
    plan = newPlan;
    systemCalls.open = faultyOpen;
    systemCalls.dupAbove = faultyDupAbove;
    systemCalls.read = faultyRead;
    systemCalls.write = faultyWrite;
    systemCalls.close = faultyClose;
    systemCalls.fstat = faultyFstat;
    systemCalls.ftruncate = faultyFtruncate;
    systemCalls.flock = faultyFlock;
}
