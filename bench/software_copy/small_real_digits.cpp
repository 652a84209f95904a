#include "bench/software_copy/prelude.h"

namespace softwareCopy {
#include "textio/small_real_digits.cpp"
}  // namespace softwareCopy
