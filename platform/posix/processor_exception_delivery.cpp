#include "platform/processor_exception_delivery.h"

#include <csignal>
#include <cstddef>
#include <sys/resource.h>
#include <ucontext.h>
#include <unistd.h>

#include "platform/coverage/coverage_counts.h"
#include "platform/exception_filter/exception_filter.h"
#include "platform/posix/machine_context.h"
#include "platform/posix/signal_mapping.h"

namespace {

constexpr int caughtSignals[] = {SIGFPE, SIGSEGV, SIGILL, SIGBUS};

// The handler runs here, never on the faulting thread's own stack.
constexpr std::size_t signalStackSize = 64 * 1024;
alignas(64) unsigned char signalStack[signalStackSize];

StackRegion mainStackRegion = {0, 0};

StackRegion measureStackRegion()
{
    unsigned char here = 0;
    auto top = reinterpret_cast<std::uintptr_t>(&here);
    struct rlimit limit {};
    std::uintptr_t sizeLimit = largestStackLimit;
    if (getrlimit(RLIMIT_STACK, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
        sizeLimit = static_cast<std::uintptr_t>(limit.rlim_cur);
    return stackGrowthRegion(top, sizeLimit);
}

ExceptionCode codeOfSignal(int signalNumber, const siginfo_t* info)
{
    bool faultInStack = false;
    if (signalNumber == SIGSEGV)
        faultInStack = insideStackRegion(reinterpret_cast<std::uintptr_t>(info->si_addr), mainStackRegion);
    return exceptionCodeOfSignal(signalNumber, info->si_code, faultInStack);
}

void setDisposition(int signalNumber, void (*handler)(int, siginfo_t*, void*))
{
    struct sigaction action {};
    if (handler == nullptr) {
        action.sa_handler = SIG_DFL;
    } else {
        action.sa_sigaction = handler;
        action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    }
    sigemptyset(&action.sa_mask);
    sigaction(signalNumber, &action, nullptr);
}

// Left to the platform: the default disposition ends the process by the
// signal, once the handler returns and the signal is unblocked again.
void leaveToPlatform(int signalNumber)
{
    writeCoverageCountsIfMeasured();
    setDisposition(signalNumber, nullptr);
    raise(signalNumber);
}

// A signal that another process sent is no processor exception: it has its
// default effect, as in any program, and no stop runs (a stop could hand a
// buffer over that was handed over just before).
void onProcessorSignal(int signalNumber, siginfo_t* info, void* rawContext)
{
    if (!raisedByProcessor(info->si_code)) {
        leaveToPlatform(signalNumber);
        return;
    }
    auto& context = *static_cast<ucontext_t*>(rawContext);
    ProcessorException exception = exceptionAt(codeOfSignal(signalNumber, info), faultingLevel(context, *info));
    if (!filterResumes(exception)) {
        leaveToPlatform(signalNumber);
        return;
    }
    setResumePoint(context, exception.instructionAddress, exception.stackPointer);
    if (exception.discardFloatingPointExceptions) clearFloatingPointExceptions(context);
}

}  // namespace

void deliverProcessorExceptionsTo(ProcessorExceptionFilter filter)
{
    setExceptionFilter(filter);
    mainStackRegion = measureStackRegion();
    stack_t alternate{};
    alternate.ss_sp = signalStack;
    alternate.ss_size = signalStackSize;
    alternate.ss_flags = 0;
    sigaltstack(&alternate, nullptr);
    for (int signalNumber : caughtSignals) setDisposition(signalNumber, onProcessorSignal);
}

void stopDeliveringProcessorExceptions()
{
    for (int signalNumber : caughtSignals) setDisposition(signalNumber, nullptr);
    setExceptionFilter(nullptr);
}

// A floating-point exception that no filter resumed ends the process by
// SIGFPE's default disposition.
void endByFloatingPointException(ExceptionCode)
{
    leaveToPlatform(SIGFPE);
    _exit(128 + SIGFPE);
}
