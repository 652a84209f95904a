/*
 * Keeps a fixed table of open files, matched by device and inode so that two names for one file
 * count as the same. Entries are added by descriptor and cleared by it.
 */
#include "platform/posix/held_files.h"

namespace {

// The program holds two files; tests hold a few more.
constexpr int heldFileCapacity = 16;

struct HeldFile {
    bool used;
    int fd;
    dev_t device;
    ino_t inode;
};

// Static storage starts zeroed, so every slot begins unused.
HeldFile heldFiles[heldFileCapacity];

}  // namespace

bool noteHeldFile(int fd, const struct stat& status)
{
    for (HeldFile& held : heldFiles)
        if (!held.used) {
            held = {true, fd, status.st_dev, status.st_ino};
            return true;
        }
    return false;
}

void forgetHeldFile(int fd)
{
    for (HeldFile& held : heldFiles)
        if (held.used && held.fd == fd) held.used = false;
}

bool isHeldFile(const struct stat& status)
{
    for (const HeldFile& held : heldFiles)
        if (held.used && held.device == status.st_dev && held.inode == status.st_ino) return true;
    return false;
}
