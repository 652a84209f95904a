// The I/O floor of a whole run: everything the program must do with the
// system by its own I/O rules, and nothing else. It reads the two file names
// from standard input and the whole input file in 256-byte reads, creates
// the output file, and writes the bytes that the program wrote (recorded in
// two files given as arguments) in 256-byte pieces: the output file's bytes
// to the output file, the console's bytes to standard output.
//
//   io_floor recorded-console recorded-output-file < names

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace {

constexpr int pieceSize = 256;
struct Recorded {
    const char* bytes;
    long count;
};

// Maps a whole recorded file: the cheapest way to have its bytes at hand,
// since this is the floor's own set-up, not part of what the program does.
Recorded mapRecorded(const char* path)
{
    int fd = open(path, O_RDONLY);
    if (fd < 0) return {nullptr, -1};
    struct stat status;
    if (fstat(fd, &status) != 0) {
        close(fd);
        return {nullptr, -1};
    }
    long count = static_cast<long>(status.st_size);
    void* bytes = count == 0 ? nullptr : mmap(nullptr, static_cast<size_t>(count), PROT_READ, MAP_PRIVATE, fd, 0);
    close(fd);
    if (bytes == MAP_FAILED) return {nullptr, -1};
    return {static_cast<const char*>(bytes), count};
}

bool writeInPieces(int fd, const char* bytes, long count)
{
    for (long at = 0; at < count; at += pieceSize) {
        long piece = count - at < pieceSize ? count - at : pieceSize;
        if (write(fd, bytes + at, static_cast<size_t>(piece)) != piece) return false;
    }
    return true;
}

// The two names: the first two lines of standard input, read in 256-byte
// reads as the program reads them.
bool readNames(char* inputName, char* outputName)
{
    char buffer[2 * pieceSize + 2];
    long filled = 0;
    int lineEnds = 0;
    while (lineEnds < 2 && filled < 2 * pieceSize) {
        ssize_t n = read(0, buffer + filled, pieceSize);
        if (n <= 0) break;
        for (long i = filled; i < filled + n; i++)
            if (buffer[i] == '\n') lineEnds++;
        filled += n;
    }
    buffer[filled] = 0;
    char* second = std::strchr(buffer, '\n');
    if (second == nullptr) return false;
    *second++ = 0;
    char* end = std::strchr(second, '\n');
    if (end != nullptr) *end = 0;
    std::strcpy(inputName, std::strtok(buffer, "\r"));
    std::strcpy(outputName, std::strtok(second, "\r"));
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: io_floor recorded-console recorded-output-file < names\n");
        return 2;
    }
    Recorded console = mapRecorded(argv[1]);
    Recorded file = mapRecorded(argv[2]);
    char inputName[pieceSize + 1];
    char outputName[pieceSize + 1];
    if (console.count < 0 || file.count < 0 || !readNames(inputName, outputName)) return 2;

    int input = open(inputName, O_RDONLY);
    if (input < 0) return 2;
    char piece[pieceSize];
    while (read(input, piece, pieceSize) > 0) {
    }
    int output = open(outputName, O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (output < 0) return 2;
    bool written = writeInPieces(output, file.bytes, file.count) && writeInPieces(1, console.bytes, console.count);
    close(input);
    close(output);
    return written ? 0 : 1;
}
