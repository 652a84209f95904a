#pragma once
// The frame record that a routine's prologue leaves where its frame pointer
// points, on the processor built for: the caller's frame link, then the return
// address into the caller (x86-64: rbp and the pushed return address;
// aarch64: x29 and x30).

#if defined(__x86_64__)
#include "platform/x86_64/frame_record.h"
#elif defined(__aarch64__)
#include "platform/aarch64/frame_record.h"
#else
#error "no frame record for this processor"
#endif
