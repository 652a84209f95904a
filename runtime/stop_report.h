#pragma once
// The run-time error report: the error line, the repeated address, one line
// for each caller level, an empty line. The number alone names the error.

#include <cstdint>

#include "platform/caller_walk.h"
#include "textio/short_text.h"
#include "textio/text_stream.h"

constexpr int deviceChainLimit = 8;
constexpr int fileChainLimit = 256;

void writeStopReport(TextStream& stream);
void writeCallerChain(TextStream& stream, const CallFrame& start);
ShortText<11> codeAddressText(std::uintptr_t address);
