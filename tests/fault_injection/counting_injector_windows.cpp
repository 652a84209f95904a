/*
 * Replaces entries of the systemCalls table with wrappers that fail the planned Win32 call and
 * hand the others to realSystemCalls. Each wrapper lets strikes count the call; on a hit it logs
 * the target, sets the planned last error and returns the failure value of its function. A planned
 * error of 0 makes WriteFile succeed with fewer bytes instead. Names for the log come from
 * handleNames, filled when a file is opened and emptied when its handle is closed, and from the
 * standard handles.
 */
#include "fault_injection/counting_injector.h"

#include <cstring>

#include "platform/windows/system_calls.h"

namespace {

// Each value is both the plan's call number and an index into the counts of fault_plan.cpp, which
// has room for 0 to 15.
enum FaultedCall : long {
    createFileCall,
    readFileCall,
    writeFileCall,
    closeHandleCall,
    getFileTypeCall,
    getStdHandleCall,
    readProcessMemoryCall,
};

constexpr NamedNumber callNames[] = {
    {"CreateFileA", createFileCall},
    {"ReadFile", readFileCall},
    {"WriteFile", writeFileCall},
    {"CloseHandle", closeHandleCall},
    {"GetFileType", getFileTypeCall},
    {"GetStdHandle", getStdHandleCall},
    {"ReadProcessMemory", readProcessMemoryCall},
};

// The numbers GetLastError gives for the failures a file, a pipe or a device
// can meet.
constexpr NamedNumber errorNames[] = {
    {"ERROR_FILE_NOT_FOUND", ERROR_FILE_NOT_FOUND},
    {"ERROR_PATH_NOT_FOUND", ERROR_PATH_NOT_FOUND},
    {"ERROR_TOO_MANY_OPEN_FILES", ERROR_TOO_MANY_OPEN_FILES},
    {"ERROR_ACCESS_DENIED", ERROR_ACCESS_DENIED},
    {"ERROR_INVALID_HANDLE", ERROR_INVALID_HANDLE},
    {"ERROR_NOT_ENOUGH_MEMORY", ERROR_NOT_ENOUGH_MEMORY},
    {"ERROR_WRITE_PROTECT", ERROR_WRITE_PROTECT},
    {"ERROR_NOT_READY", ERROR_NOT_READY},
    {"ERROR_SHARING_VIOLATION", ERROR_SHARING_VIOLATION},
    {"ERROR_BROKEN_PIPE", ERROR_BROKEN_PIPE},
    {"ERROR_DISK_FULL", ERROR_DISK_FULL},
    {"ERROR_PARTIAL_COPY", ERROR_PARTIAL_COPY},
    {"ERROR_IO_DEVICE", ERROR_IO_DEVICE},
    {"short", 0},
};

// What each handle was opened as, for the log.
struct NamedHandle {
    // Means something only while name is not empty: forget clears the name and leaves the old
    // handle value behind.
    HANDLE handle;
    char name[256];
};
constexpr int trackedHandles = 64;
// Searched from the start, since a handle, unlike a small descriptor number, cannot serve as an
// index.
NamedHandle handleNames[trackedHandles];

const char* standardHandleName(DWORD which)
{
    switch (which) {
    case STD_INPUT_HANDLE: return "standard input";
    case STD_OUTPUT_HANDLE: return "standard output";
    default: return "standard error";
    }
}

// Standard output and standard error may be one handle: it is named as the
// first of them.
const char* nameOf(HANDLE handle)
{
    // Asks the real table, so that a lookup for the log is not counted as a GetStdHandle call and
    // cannot be struck itself.
    for (DWORD which : {STD_INPUT_HANDLE, STD_OUTPUT_HANDLE, STD_ERROR_HANDLE})
        if (handle == realSystemCalls.getStdHandle(which)) return standardHandleName(which);
    for (const NamedHandle& h : handleNames)
        if (h.handle == handle && h.name[0] != 0) return h.name;
    return "unknown";
}

// Takes the first free slot. With all 64 in use the name is dropped and the handle is logged as
// "unknown".
void remember(HANDLE handle, const char* name)
{
    for (NamedHandle& h : handleNames)
        if (h.name[0] == 0) {
            h.handle = handle;
            std::strncpy(h.name, name, sizeof h.name - 1);
            return;
        }
}

void forget(HANDLE handle)
{
    for (NamedHandle& h : handleNames)
        if (h.handle == handle) h.name[0] = 0;
}

// A failed call leaves its reason where GetLastError finds it.
void failWithPlannedError() { SetLastError(static_cast<DWORD>(followedFaultPlan().error)); }

// The wrappers carry WINAPI because they stand in for system functions, whose calling convention
// differs from the default on 32-bit x86.
HANDLE WINAPI faultyCreateFile(LPCSTR name, DWORD access, DWORD share, LPSECURITY_ATTRIBUTES security, DWORD creation,
                               DWORD attributes, HANDLE templateFile)
{
    if (strikes(createFileCall)) {
        logFault("CreateFileA", name);
        failWithPlannedError();
        return INVALID_HANDLE_VALUE;
    }
    HANDLE handle = realSystemCalls.createFile(name, access, share, security, creation, attributes, templateFile);
    // INVALID_HANDLE_VALUE is what a failed open returns, so it must not take up a slot.
    if (handle != INVALID_HANDLE_VALUE) remember(handle, name);
    return handle;
}

BOOL WINAPI faultyReadFile(HANDLE handle, LPVOID buffer, DWORD count, LPDWORD read, LPOVERLAPPED overlapped)
{
    if (strikes(readFileCall)) {
        logFault("ReadFile", nameOf(handle));
        *read = 0;
        // Set after logFault and nameOf, since the system calls they make may replace the last
        // error.
        failWithPlannedError();
        return FALSE;
    }
    return realSystemCalls.readFile(handle, buffer, count, read, overlapped);
}

// "short": the call succeeds with only part of the bytes handed over, as a
// pipe or a device may.
BOOL WINAPI faultyWriteFile(HANDLE handle, LPCVOID bytes, DWORD count, LPDWORD written, LPOVERLAPPED overlapped)
{
    if (strikes(writeFileCall)) {
        logFault("WriteFile", nameOf(handle));
        // An error of 0 is the plan's "short": 9 bytes become 4, while 1 byte stays 1 so that the
        // write still makes progress. The real call fills in written, so the caller sees the true
        // count.
        if (followedFaultPlan().error == 0)
            return realSystemCalls.writeFile(handle, bytes, count > 1 ? count / 2 : count, written, overlapped);
        *written = 0;
        failWithPlannedError();
        return FALSE;
    }
    return realSystemCalls.writeFile(handle, bytes, count, written, overlapped);
}

// The handle is released whatever the failure says.
BOOL WINAPI faultyCloseHandle(HANDLE handle)
{
    bool strike = strikes(closeHandleCall);
    // The name has to be looked up before forget empties its slot.
    if (strike) logFault("CloseHandle", nameOf(handle));
    // Done while the handle is still open, because Windows may give the same value to a new handle
    // once it is closed.
    forget(handle);
    BOOL closed = realSystemCalls.closeHandle(handle);
    if (!strike) return closed;
    // Comes after the real close, which could otherwise overwrite the planned error.
    failWithPlannedError();
    return FALSE;
}

DWORD WINAPI faultyGetFileType(HANDLE handle)
{
    if (strikes(getFileTypeCall)) {
        logFault("GetFileType", nameOf(handle));
        failWithPlannedError();
        // GetFileType can also return this value without failing, so a caller can tell the fault
        // only by the last error.
        return FILE_TYPE_UNKNOWN;
    }
    return realSystemCalls.getFileType(handle);
}

HANDLE WINAPI faultyGetStdHandle(DWORD which)
{
    if (strikes(getStdHandleCall)) {
        // There is no handle to look up yet, so the name comes from the requested stream.
        logFault("GetStdHandle", standardHandleName(which));
        failWithPlannedError();
        return INVALID_HANDLE_VALUE;
    }
    return realSystemCalls.getStdHandle(which);
}

BOOL WINAPI faultyReadProcessMemory(HANDLE process, LPCVOID address, LPVOID local, SIZE_T count, SIZE_T* copied)
{
    if (strikes(readProcessMemoryCall)) {
        logFault("ReadProcessMemory", "own memory");
        // ReadProcessMemory lets its caller pass null here when the count is not wanted.
        if (copied != nullptr) *copied = 0;
        failWithPlannedError();
        return FALSE;
    }
    return realSystemCalls.readProcessMemory(process, address, local, count, copied);
}

}  // namespace

bool faultPlanFromEnvironment(FaultPlan& plan) { return faultPlanFromEnvironment(plan, callNames, errorNames); }

void installFaultInjector(const FaultPlan& plan)
{
    // Must come before the table is changed, since the wrappers compare their calls with this
    // plan.
    followFaultPlan(plan);
    systemCalls.createFile = faultyCreateFile;
    systemCalls.readFile = faultyReadFile;
    systemCalls.writeFile = faultyWriteFile;
    systemCalls.closeHandle = faultyCloseHandle;
    systemCalls.getFileType = faultyGetFileType;
    systemCalls.getStdHandle = faultyGetStdHandle;
    systemCalls.readProcessMemory = faultyReadProcessMemory;
}
