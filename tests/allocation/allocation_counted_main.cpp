// The program with an allocation counter: counting begins right before the
// process entry, and the end of the process (through the system call table)
// writes the count and the resident memory to the file named by
// ALLOCATION_REPORT, as lines "calls N", "bytes N", "peak-kilobytes N" (VmHWM)
// and "anonymous-kilobytes N" (RssAnon). Nothing is ever freed without a
// heap, so the anonymous pages resident at the end are the most there were.
// With ALLOCATION_PROBE set, one allocation is made after counting begins,
// to show that the counter sees it.

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "allocation/allocation_counter.h"
#include "app/program_driver.h"
#include "platform/posix/system_calls.h"
#include "runtime/process_entry.h"

namespace {

const char* reportPath = nullptr;

struct MemoryFigures {
    long peakKilobytes;       // VmHWM: the peak of all resident pages
    long anonymousKilobytes;  // RssAnon: resident pages of no file (stack, data, heap)
};

// A line "Name:  N kB" of /proc/self/status; -1 when it is missing.
long statusField(const char* status, const char* name)
{
    const char* line = std::strstr(status, name);
    return line == nullptr ? -1 : std::strtol(line + std::strlen(name), nullptr, 10);
}

MemoryFigures memoryFigures()
{
    char status[8192];
    int fd = open("/proc/self/status", O_RDONLY);
    if (fd < 0) return {-1, -1};
    ssize_t n = read(fd, status, sizeof status - 1);
    close(fd);
    if (n <= 0) return {-1, -1};
    status[n] = 0;
    return {statusField(status, "VmHWM:"), statusField(status, "RssAnon:")};
}

void reportAndExit(int code)
{
    endCountingAllocations();
    AllocationCount count = countedAllocations();
    MemoryFigures memory = memoryFigures();
    char report[160];
    int length =
        std::snprintf(report, sizeof report, "calls %ld\nbytes %ld\npeak-kilobytes %ld\nanonymous-kilobytes %ld\n",
                      count.calls, count.bytes, memory.peakKilobytes, memory.anonymousKilobytes);
    int fd = open(reportPath, O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (fd >= 0) {
        if (write(fd, report, static_cast<size_t>(length)) != length) code = 125;
        close(fd);
    }
    _exit(code);
}

}  // namespace

int main()
{
    reportPath = std::getenv("ALLOCATION_REPORT");
    bool probe = std::getenv("ALLOCATION_PROBE") != nullptr;
    if (reportPath != nullptr) systemCalls.exit = reportAndExit;
    beginCountingAllocations();
    if (probe) {
        void* volatile block = std::malloc(16);
        std::free(block);
    }
    processEntry(runProgram);
}
