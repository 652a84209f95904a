#include "support/target_program.h"

#include <unistd.h>

#include <vector>

int execTargetProgram(const char* path, char* const* argv)
{
#ifdef STUDENT_RECORDS_EMULATOR
    // A program that cannot be started fails here, as execv would, and not
    // later in the emulator.
    if (access(path, X_OK) != 0) return -1;
    // The emulator's words, then qemu-user's "-0 name" (the program's argv[0]),
    // the program and its arguments.
    std::vector<char*> arguments;
    for (const char* word : {STUDENT_RECORDS_EMULATOR}) arguments.push_back(const_cast<char*>(word));
    arguments.insert(arguments.end(), {const_cast<char*>("-0"), argv[0], const_cast<char*>(path)});
    for (int i = 1; argv[i] != nullptr; i++) arguments.push_back(argv[i]);
    arguments.push_back(nullptr);
    return execvp(arguments[0], arguments.data());
#else
    return execv(path, argv);
#endif
}
