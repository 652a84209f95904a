/*
 * Reads a fault plan from the environment, counts calls against it and logs the first fault. The
 * platform's injector supplies the name lists, hands the plan to followFaultPlan and then asks
 * strikes at each counted call. The plan, the counts and the logged flag last for the whole
 * process, and a new plan does not reset them.
 */
#include "fault_injection/fault_plan.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

FaultPlan plan;
constexpr int countedCalls = 16;
int counts[countedCalls] = {};
bool logged = false;

bool valueOf(const char* name, std::span<const NamedNumber> names, long& value)
{
    for (const NamedNumber& n : names)
        if (std::strcmp(name, n.name) == 0) {
            value = n.value;
            return true;
        }
    return false;
}

}  // namespace

bool faultPlanFromEnvironment(FaultPlan& result, std::span<const NamedNumber> calls,
                              std::span<const NamedNumber> errors)
{
    const char* call = std::getenv("STUDENT_RECORDS_FAULT_CALL");
    const char* nth = std::getenv("STUDENT_RECORDS_FAULT_NTH");
    const char* error = std::getenv("STUDENT_RECORDS_FAULT_ERROR");
    if (call == nullptr || nth == nullptr || error == nullptr) return false;
    // The result may be partly filled when this returns false, so it is to be used only after
    // true.
    if (!valueOf(call, calls, result.call) || !valueOf(error, errors, result.error)) return false;
    result.nth = std::atoi(nth);
    const char* repeat = std::getenv("STUDENT_RECORDS_FAULT_FROM_THEN_ON");
    result.fromThenOn = repeat != nullptr && std::strcmp(repeat, "1") == 0;
    const char* log = std::getenv("STUDENT_RECORDS_FAULT_LOG");
    if (log != nullptr) result.logPath = log;
    return true;
}

void followFaultPlan(const FaultPlan& newPlan) { plan = newPlan; }

const FaultPlan& followedFaultPlan() { return plan; }

bool strikes(long call)
{
    // Calls of other kinds are not counted. With nth 3, the third call of the planned kind fails,
    // and with fromThenOn the fourth and later ones too.
    if (call != plan.call || call < 0 || call >= countedCalls) return false;
    int n = ++counts[call];
    return plan.fromThenOn ? n >= plan.nth : n == plan.nth;
}

// The log is written with the C library's own calls, which never pass
// through the table.
void logFault(const char* call, const char* target)
{
    if (logged || plan.logPath.empty()) return;
    // Set before the file is opened, so a log that cannot be opened is not tried again.
    logged = true;
    std::FILE* log = std::fopen(plan.logPath.c_str(), "ab");
    if (log == nullptr) return;
    std::fprintf(log, "%s %s\n", call, target);
    std::fclose(log);
}
