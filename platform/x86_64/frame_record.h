#pragma once
// x86-64: `push rbp; mov rbp, rsp` right below the return address that the
// call pushed. rbp points at the record, and the caller's stack pointer after
// the return lies right above it.

#include <cstdint>

struct FrameRecord {
    std::uintptr_t link;           // the caller's rbp
    std::uintptr_t returnAddress;  // pushed by the call
};

constexpr std::uintptr_t callerStackPointer(std::uintptr_t record) { return record + sizeof(FrameRecord); }
