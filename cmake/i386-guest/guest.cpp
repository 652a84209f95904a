// The 32-bit x86 guest's first process and the server of its runs
// (cmake/i386-guest/guest.sh boots it, cmake/i386-guest/run.sh hands it the
// programs). One static i386 image for three uses:
//   i386-guest --probe
//       exits 0: where this runs, the kernel runs 32-bit x86 code (run.sh's
//       probe)
//   .../run.sh FOLDER [-L PREFIX] [-0 NAME] PROGRAM [ARGUMENT...]
//       in the guest, where the init lays this image over the runner's
//       path: runs PROGRAM directly, as run.sh does where the kernel runs
//       32-bit code, without starting a shell for each program
//   /init REQUESTS RUNNER [CACHE FOLDER]...   (process 1 of the guest)
//       loads the modules of /modules (the initramfs's) in the order of their
//       names; mounts the host's root (9p tag "root", read-only, cached) on
//       /host and over it proc, devtmpfs, devpts and tmpfs; then each FOLDER
//       of the host (tags "rw0", "rw1", ...), writable, at its own path, its
//       pages cached by the guest where CACHE is "loose" ("none": read anew
//       each time), and REQUESTS (tag "requests", not cached) last; changes
//       its root to /host, lays its own image over the file RUNNER and
//       serves REQUESTS
// Serving: the guest waits on its virtio serial port (the host's end is the
// FIFO FOLDER/wake, FOLDER being REQUESTS's folder), where a client writes a
// line after it places a request, and on its programs' ends; it never polls.
// A folder ID that appears in REQUESTS (made whole as .ID, then renamed) is
// taken by renaming it to ID.run, and its program started there:
//   argv   the program's argv[0], its path, then its arguments, each ended by a
//          zero byte
//   env    its environment, each NAME=value ended by a zero byte
//   cwd    its working folder
//   stdin  its standard input (a copy), or stdin-closed: none
//   out, err: written with its standard output and error; joined: both go
//          to out; out-closed, err-closed: none
// When it ends, ID.run/status holds "exit N" or "signal N"; a file "kill" in
// ID.run ends its process group. A file REQUESTS/stop, or no request for
// the idle time, ends the serving once every program has ended: the guest
// powers off.
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <poll.h>
#include <sys/mount.h>
#include <sys/reboot.h>
#include <sys/signalfd.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int maxRunning = 64;
constexpr int nameSize = 256;
constexpr int pathSize = 4096;
constexpr int listSize = 1 << 20;
constexpr int maxWords = 8192;
constexpr int waitMilliseconds = 1000;
constexpr int idleSeconds = 120;

struct Running {
    pid_t pid;
    char name[nameSize];
};

Running running[maxRunning];
int runningCount = 0;
char requests[pathSize];
int wakePort = -1;
int childEnds = -1;

[[noreturn]] void fail(const char* what, const char* path)
{
    std::fprintf(stderr, "i386-guest: %s %s: %s\n", what, path, std::strerror(errno));
    std::exit(125);
}

// into = folder/name, then suffix; a path too long for into stops the guest.
void joinPath(char* into, const char* folder, const char* name, const char* suffix = "")
{
    if (std::snprintf(into, pathSize, "%s/%s%s", folder, name, suffix) >= pathSize) {
        errno = ENAMETOOLONG;
        fail("cannot name a file in", folder);
    }
}

bool exists(const char* folder, const char* name)
{
    char path[pathSize];
    joinPath(path, folder, name);
    struct stat status;
    return stat(path, &status) == 0;
}

// ---- Bringing the guest up --------------------------------------------------
void loadModules()
{
    dirent** names;
    int count = scandir("/modules", &names, nullptr, alphasort);
    if (count < 0) fail("cannot list", "/modules");
    for (int i = 0; i < count; i++) {
        if (names[i]->d_name[0] == '.') continue;
        char path[pathSize];
        joinPath(path, "/modules", names[i]->d_name);
        int module = open(path, O_RDONLY | O_CLOEXEC);
        if (module < 0) fail("cannot open", path);
        if (syscall(SYS_finit_module, module, "", 0) != 0 && errno != EEXIST) fail("cannot load", path);
        close(module);
    }
}

void mountOrFail(const char* source, const char* target, const char* type, unsigned long flags, const char* options)
{
    if (mount(source, target, type, flags, options) != 0) fail("cannot mount", target);
}

// The one virtio serial port, /dev/vport<device>p<port>.
void openWakePort()
{
    DIR* devices = opendir("/dev");
    if (devices == nullptr) fail("cannot list", "/dev");
    while (dirent* entry = readdir(devices)) {
        if (std::strncmp(entry->d_name, "vport", 5) != 0) continue;
        char path[pathSize];
        joinPath(path, "/dev", entry->d_name);
        wakePort = open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (wakePort < 0) fail("cannot open", path);
        break;
    }
    closedir(devices);
    if (wakePort < 0) {
        errno = ENOENT;
        fail("no virtio serial port in", "/dev");
    }
}

// A host folder shared under tag at path (under /host), writable unless
// flags say otherwise.
void mountShare(const char* tag, const char* path, const char* cache, unsigned long flags)
{
    char target[pathSize];
    char options[128];
    joinPath(target, "/host", path);
    std::snprintf(options, sizeof options, "trans=virtio,version=9p2000.L,msize=512000,cache=%s", cache);
    mountOrFail(tag, target, "9p", flags, options);
}

void bringUp(const char* runner, int folderCount, char** folders)
{
    mountOrFail("devtmpfs", "/dev", "devtmpfs", 0, nullptr);
    loadModules();
    mountShare("root", "", "loose", MS_RDONLY);
    mountOrFail("proc", "/host/proc", "proc", 0, nullptr);
    mountOrFail("devtmpfs", "/host/dev", "devtmpfs", 0, nullptr);
    mkdir("/host/dev/pts", 0755);
    mkdir("/host/dev/shm", 01777);
    mountOrFail("devpts", "/host/dev/pts", "devpts", 0, "newinstance,ptmxmode=0666");
    mountOrFail("tmpfs", "/host/dev/shm", "tmpfs", 0, nullptr);
    mountOrFail("tmpfs", "/host/run", "tmpfs", 0, nullptr);
    for (int i = 0; i + 1 < folderCount; i += 2) {
        char tag[16];
        std::snprintf(tag, sizeof tag, "rw%d", i / 2);
        mountShare(tag, folders[i + 1], folders[i], 0);
    }
    mountShare("requests", requests, "none", 0);
    char runnerPath[pathSize];
    joinPath(runnerPath, "/host", runner);
    if (mount("/init", runnerPath, nullptr, MS_BIND, nullptr) != 0) fail("cannot lay /init over", runnerPath);
    openWakePort();
    if (chroot("/host") != 0 || chdir("/") != 0) fail("cannot change the root to", "/host");
}

// ---- One program ---------------------------------------------------------------
// The file's bytes into buffer, ended by a zero byte; its length.
long readWhole(const char* folder, const char* name, char* buffer, long size)
{
    char path[pathSize];
    joinPath(path, folder, name);
    int file = open(path, O_RDONLY | O_CLOEXEC);
    if (file < 0) fail("cannot open", path);
    long length = 0;
    for (;;) {
        ssize_t got = read(file, buffer + length, size - 1 - length);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) fail("cannot read", path);
        if (got == 0) break;
        length += got;
        if (length == size - 1) fail("too long:", path);
    }
    close(file);
    buffer[length] = '\0';
    return length;
}

// The zero-ended words of buffer, then a null pointer.
void splitWords(char* buffer, long length, char** words)
{
    int count = 0;
    for (long start = 0; start < length && count < maxWords - 1; start += std::strlen(buffer + start) + 1)
        words[count++] = buffer + start;
    words[count] = nullptr;
}

// Standard handle `handle` from the request's file `name`, or closed where
// the file `closedMark` is there.
void placeHandle(const char* folder, int handle, const char* name, const char* closedMark, int flags)
{
    if (exists(folder, closedMark)) {
        close(handle);
        return;
    }
    char path[pathSize];
    joinPath(path, folder, name);
    int file = open(path, flags, 0644);
    if (file < 0) fail("cannot open", path);
    if (dup2(file, handle) < 0) fail("cannot place", path);
    if (file != handle) close(file);
}

char argumentBytes[listSize];
char environmentBytes[listSize];
char* argumentWords[maxWords];
char* environmentWords[maxWords];

[[noreturn]] void startProgram(const char* folder)
{
    setpgid(0, 0);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    if (wakePort >= 0) close(wakePort);
    if (childEnds >= 0) close(childEnds);
    splitWords(argumentBytes, readWhole(folder, "argv", argumentBytes, listSize), argumentWords);
    splitWords(environmentBytes, readWhole(folder, "env", environmentBytes, listSize), environmentWords);
    char workingFolder[pathSize];
    readWhole(folder, "cwd", workingFolder, pathSize);
    if (argumentWords[0] == nullptr || argumentWords[1] == nullptr) fail("no program in", folder);
    constexpr int writing = O_WRONLY | O_CREAT | O_TRUNC;
    placeHandle(folder, 0, "stdin", "stdin-closed", O_RDONLY);
    placeHandle(folder, 1, "out", "out-closed", writing);
    if (exists(folder, "joined")) {
        if (dup2(1, 2) < 0) fail("cannot join the output in", folder);
    } else {
        placeHandle(folder, 2, "err", "err-closed", writing);
    }
    if (chdir(workingFolder) != 0) fail("cannot change to", workingFolder);
    const char* path = argumentWords[1];
    argumentWords[1] = argumentWords[0];
    execve(path, argumentWords + 1, environmentWords);
    int cause = errno;
    std::fprintf(stderr, "i386-guest: cannot run %s: %s\n", path, std::strerror(cause));
    std::_Exit(cause == ENOENT ? 127 : 126);
}

void take(const char* name)
{
    if (runningCount == maxRunning) return;
    char from[pathSize];
    char to[pathSize];
    joinPath(from, requests, name);
    joinPath(to, requests, name, ".run");
    if (rename(from, to) != 0) {
        std::fprintf(stderr, "i386-guest: cannot take %s: %s\n", from, std::strerror(errno));
        return;
    }
    pid_t child = fork();
    if (child < 0) fail("cannot start a program for", to);
    if (child == 0) {
        // The child's standard error is the guest's console until the
        // request's is placed.
        startProgram(to);
    }
    running[runningCount].pid = child;
    std::snprintf(running[runningCount].name, nameSize, "%s", name);
    runningCount++;
}

void writeStatus(const char* name, int waitStatus)
{
    char folder[pathSize];
    char path[pathSize];
    char done[pathSize];
    joinPath(folder, requests, name, ".run");
    joinPath(path, folder, ".status");
    joinPath(done, folder, "status");
    FILE* file = std::fopen(path, "w");
    if (file == nullptr) fail("cannot write", path);
    if (WIFSIGNALED(waitStatus))
        std::fprintf(file, "signal %d\n", WTERMSIG(waitStatus));
    else
        std::fprintf(file, "exit %d\n", WEXITSTATUS(waitStatus));
    if (std::fclose(file) != 0 || rename(path, done) != 0) fail("cannot write", done);
}

// Ends the programs whose clients asked it; reports those that ended.
void tend()
{
    for (int i = 0; i < runningCount; i++) {
        char folder[pathSize];
        joinPath(folder, requests, running[i].name, ".run");
        if (exists(folder, "kill")) kill(-running[i].pid, SIGKILL);
    }
    for (;;) {
        int waitStatus;
        pid_t ended = waitpid(-1, &waitStatus, WNOHANG);
        if (ended <= 0) return;
        for (int i = 0; i < runningCount; i++) {
            if (running[i].pid != ended) continue;
            writeStatus(running[i].name, waitStatus);
            running[i] = running[--runningCount];
            break;
        }
    }
}

// Takes every new request; true where one was there or a stop was asked.
bool scan(bool& stopAsked)
{
    DIR* folder = opendir(requests);
    if (folder == nullptr) fail("cannot list", requests);
    bool found = false;
    while (dirent* entry = readdir(folder)) {
        const char* name = entry->d_name;
        std::size_t length = std::strlen(name);
        if (name[0] == '.' || (length > 4 && std::strcmp(name + length - 4, ".run") == 0)) continue;
        if (std::strcmp(name, "ready") == 0) continue;
        if (std::strcmp(name, "stop") == 0) {
            stopAsked = true;
            continue;
        }
        take(name);
        found = true;
    }
    closedir(folder);
    return found;
}

// Until a client writes to the port or a program ends, a second at most.
void waitForNews()
{
    pollfd waits[2] = {{childEnds, POLLIN, 0}, {wakePort, POLLIN, 0}};
    poll(waits, wakePort >= 0 ? 2 : 1, waitMilliseconds);
    char drained[4096];
    if (waits[0].revents & POLLIN)
        while (read(childEnds, drained, sizeof(signalfd_siginfo)) > 0) continue;
    if (wakePort >= 0 && (waits[1].revents & POLLIN))
        while (read(wakePort, drained, sizeof drained) > 0) continue;
}

void markReady(const char* path)
{
    int mark = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (mark < 0) fail("cannot write", path);
    close(mark);
}

void serve()
{
    sigset_t ends;
    sigemptyset(&ends);
    sigaddset(&ends, SIGCHLD);
    sigprocmask(SIG_BLOCK, &ends, nullptr);
    childEnds = signalfd(-1, &ends, SFD_NONBLOCK | SFD_CLOEXEC);
    if (childEnds < 0) fail("cannot wait for", "SIGCHLD");
    char ready[pathSize];
    joinPath(ready, requests, "ready");
    markReady(ready);
    bool stopAsked = false;
    time_t lastRequest = time(nullptr);
    for (;;) {
        tend();
        if (scan(stopAsked) || runningCount > 0) lastRequest = time(nullptr);
        bool idle = time(nullptr) - lastRequest > idleSeconds;
        if ((stopAsked || idle) && runningCount == 0) {
            // A client that finds no ready mark waits for the power-off and
            // boots a guest anew; one whose request came just before the
            // mark went is still served, and the mark is back.
            unlink(ready);
            if (!scan(stopAsked)) break;
            markReady(ready);
            lastRequest = time(nullptr);
        }
        waitForNews();
    }
}

}  // namespace

// As run.sh: FOLDER [-L PREFIX] [-0 NAME] PROGRAM [ARGUMENT...].
int runDirectly(int argc, char** argv)
{
    int next = 2;
    if (next + 1 < argc && std::strcmp(argv[next], "-L") == 0) next += 2;
    const char* name = nullptr;
    if (next + 1 < argc && std::strcmp(argv[next], "-0") == 0) {
        name = argv[next + 1];
        next += 2;
    }
    if (next >= argc) {
        std::fprintf(stderr, "usage: run.sh FOLDER [-L PREFIX] [-0 NAME] PROGRAM [ARGUMENT...]\n");
        return 125;
    }
    const char* program = argv[next];
    argv[next] = const_cast<char*>(name != nullptr ? name : program);
    execv(program, argv + next);
    int cause = errno;
    std::fprintf(stderr, "run.sh: %s: %s\n", program, std::strerror(cause));
    return cause == ENOENT ? 127 : 126;
}

bool calledAsRunner(const char* name)
{
    std::size_t length = std::strlen(name);
    return length >= 6 && std::strcmp(name + length - 6, "run.sh") == 0;
}

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--probe") == 0) return 0;
    if (calledAsRunner(argv[0])) return runDirectly(argc, argv);
    if (getpid() != 1 || argc < 2) {
        std::fprintf(stderr, "usage: i386-guest --probe (or as a guest's /init)\n");
        return 2;
    }
    // The kernel hands the init the words of its command line that it does
    // not know before those after "--": the first absolute path begins ours.
    int first = 1;
    while (first < argc && argv[first][0] != '/') first++;
    if (first == argc) {
        std::fprintf(stderr, "i386-guest: no requests folder among the init's arguments\n");
        return 2;
    }
    if (argc - first < 2) {
        std::fprintf(stderr, "i386-guest: no runner among the init's arguments\n");
        return 2;
    }
    std::snprintf(requests, pathSize, "%s", argv[first]);
    bringUp(argv[first + 1], argc - first - 2, argv + first + 2);
    serve();
    sync();
    reboot(RB_POWER_OFF);
    return 0;
}
