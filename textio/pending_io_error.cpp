/*
 * Holds the one shared error number, starting with nothing pending.
 */
#include "textio/pending_io_error.h"

std::uint16_t pendingIoError = 0;
