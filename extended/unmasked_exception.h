#pragma once
// How the software arithmetic hands on an unmasked exception: through one
// hook, which the program installs at start-up, as it installs the handler of
// the processor's own exceptions. Until a hook is installed, an unmasked
// exception gives its masked result (an infinity or the default NaN), as the
// x87 unit does under a control word that masks it.

#include <cstdint>

namespace extended {

// The exceptions the program's control word leaves unmasked.
enum class UnmaskedException : std::uint8_t { invalidOperation, zeroDivide, overflow };

// Called by the out-of-line operation that raised the exception, directly:
// the hook's caller is that operation, and the operation's caller the routine
// that used the operator. A hook that returns lets the operation give its
// masked result.
using UnmaskedExceptionHook = void (*)(UnmaskedException exception);

// nullptr takes the hook away.
void installUnmaskedExceptionHook(UnmaskedExceptionHook hook);

}  // namespace extended
