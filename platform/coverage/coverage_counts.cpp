#include "platform/coverage/coverage_counts.h"

// clang's profile run time: writes the process's counts where
// LLVM_PROFILE_FILE names.
extern "C" int __llvm_profile_write_file(void);

void writeCoverageCounts() { __llvm_profile_write_file(); }
