#pragma once
// The plan of the counting fault injector and its count of the calls, the
// same on every platform; what the calls are, and how one fails, is the
// platform's injector's (counting_injector.h).

#include <span>
#include <string>

struct NamedNumber {
    const char* name;
    long value;
};

struct FaultPlan {
    long call = -1;  // the value of the call's name in the platform's list
    int nth = 0;     // the first call that fails, counted from 1
    long error = 0;  // errno, or GetLastError on Windows; 0: a short write
    bool fromThenOn = false;
    std::string logPath;
};

// Reads the plan from STUDENT_RECORDS_FAULT_CALL (a name of calls),
// STUDENT_RECORDS_FAULT_NTH, STUDENT_RECORDS_FAULT_ERROR (a name of errors),
// STUDENT_RECORDS_FAULT_FROM_THEN_ON (1 or absent) and
// STUDENT_RECORDS_FAULT_LOG. False when no plan is set or a name is unknown.
bool faultPlanFromEnvironment(FaultPlan& plan, std::span<const NamedNumber> calls, std::span<const NamedNumber> errors);

// The plan the counting follows, set once before the first counted call.
void followFaultPlan(const FaultPlan& plan);
const FaultPlan& followedFaultPlan();

// Counts a call; true when it is to fail.
bool strikes(long call);

// The first fault made is written to the log file as "call target", so that
// a test knows whether a fault fired at all and what it struck.
void logFault(const char* call, const char* target);
