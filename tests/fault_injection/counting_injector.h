#pragma once
// A counting fault injector for the platform's system call table: it fails
// the Nth open, read, write, close, fstat, ftruncate or flock of the process, once or
// from then on, with an error number or (for a write) by handing over only
// part of the bytes. The first fault it makes is written to a log file, naming the call
// and the file it struck, so that a test knows whether a fault fired at all.

#include <string>

enum class FaultedCall { open, read, write, close, fstat, ftruncate, flock };

struct FaultPlan {
    FaultedCall call = FaultedCall::write;
    int nth = 0;            // the first call that fails, counted from 1
    int errnoValue = 0;     // 0: a short write
    bool fromThenOn = false;
    std::string logPath;
};

// Reads the plan from STUDENT_RECORDS_FAULT_CALL (open, read, write, close,
// fstat, ftruncate, flock), STUDENT_RECORDS_FAULT_NTH, STUDENT_RECORDS_FAULT_ERROR
// (ENOSPC, EIO, EINTR, EAGAIN, EACCES, EMFILE, ENOMEM, ENOLCK, EOPNOTSUPP,
// ENOSYS or short),
// STUDENT_RECORDS_FAULT_FROM_THEN_ON (1 or absent)
// and STUDENT_RECORDS_FAULT_LOG. False when no plan is set.
bool faultPlanFromEnvironment(FaultPlan& plan);

void installFaultInjector(const FaultPlan& plan);
