#include "platform/common/coverage_counts.h"

#ifdef STUDENT_RECORDS_COVERAGE
// clang's profile run time: writes the process's counts where
// LLVM_PROFILE_FILE names.
extern "C" int __llvm_profile_write_file(void);

void writeCoverageCounts() { __llvm_profile_write_file(); }
#else
void writeCoverageCounts() {}
#endif
