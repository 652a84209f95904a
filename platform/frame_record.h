#pragma once
// Where a routine's prologue leaves the caller's frame link and the return
// address into the caller, on the processor built for, as seen from the
// routine's frame pointer:
//   frameLinkSlot(framePointer)              the caller's frame pointer
//   returnAddressSlot(framePointer, link)    the return address
//   callerStackPointer(framePointer, link)   the caller's stack pointer after
//                                            the return (or a bound below it)
//   frameAddressLevel                        how many levels above a routine
//                                            its __builtin_frame_address(0) is
//                                            the frame pointer
// x86-64: rbp and the pushed return address; aarch64: x29 and x30;
// riscv64: s0 and ra below the frame pointer; s390x: the back chain and the
// saved r14.

#if defined(__x86_64__)
#include "platform/x86_64/frame_record.h"
#elif defined(__aarch64__)
#include "platform/aarch64/frame_record.h"
#elif defined(__riscv) && __riscv_xlen == 64
#include "platform/riscv64/frame_record.h"
#elif defined(__s390x__)
#include "platform/s390x/frame_record.h"
#else
#error "no frame record for this processor"
#endif
