#pragma once
// Included first by each unit of the software copy: the arithmetic chosen is
// the software one, and the headers that do not depend on it are taken here,
// in the global namespace, so that the copy and the benchmark share them.
// The headers that do depend on it are included for the first time inside
// namespace softwareCopy, by the source that the unit takes in.

#ifndef STUDENT_RECORDS_SOFTWARE_EXTENDED
#define STUDENT_RECORDS_SOFTWARE_EXTENDED 1
#endif

#include <cstdint>

#include "bench/software_copy/software_conversions.h"
#include "extended/extended_bits.h"
#include "extended/extended_real.h"
#include "textio/digit_buffer.h"
#include "textio/short_text.h"
#include "textio/token_sign.h"
