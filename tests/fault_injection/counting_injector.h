#pragma once
// A counting fault injector for the platform's system call table: it fails
// the Nth call of one kind in the process, once or from then on, with an error
// number or (for a write) by handing over only part of the bytes. The first
// fault it makes is written to a log file, naming the call and the file it
// struck, so that a test knows whether a fault fired at all.
//
// The calls and errors it knows by name (STUDENT_RECORDS_FAULT_CALL and
// STUDENT_RECORDS_FAULT_ERROR, fault_plan.h):
// - POSIX: open, read, write, close, fstat, ftruncate, flock; ENOSPC, EIO,
//   EINTR, EAGAIN, EACCES, EMFILE, ENOMEM, EPIPE, ENOLCK, EOPNOTSUPP, ENOSYS
//   or short.
// - Windows: CreateFileA, ReadFile, WriteFile, CloseHandle, GetFileType,
//   GetStdHandle, ReadProcessMemory; the ERROR_ names of GetLastError's
//   numbers (counting_injector_windows.cpp) or short.

#include "fault_injection/fault_plan.h"

// False when no plan is set.
bool faultPlanFromEnvironment(FaultPlan& plan);

void installFaultInjector(const FaultPlan& plan);
