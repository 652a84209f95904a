#pragma once
// Starting a program built for the target in place of the calling process:
// directly, or, in a cross build whose programs run under an emulator (QEMU
// user mode for aarch64 on an x86-64 machine), through that emulator. The
// program sees argv as its own arguments either way.

// Like execv: returns only when the program could not be started.
int execTargetProgram(const char* path, char* const* argv);
