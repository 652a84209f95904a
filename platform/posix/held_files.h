#pragma once
// The regular files this process holds open, by descriptor and identity
// (device and inode): whether or not the file system can lock, a second open
// of one of them by this process is refused before anything is emptied.

#include <sys/stat.h>

// False when the table is full: the file cannot be held then.
bool noteHeldFile(int fd, const struct stat& status);

// Before the descriptor is closed; a descriptor never noted is ignored.
void forgetHeldFile(int fd);

bool isHeldFile(const struct stat& status);
