#include "../processor_faults.h"

// unimp in its four-byte form (a write to the read-only cycle counter), not
// the two-byte compressed one.
const std::uintptr_t illegalInstructionLength = 4;

IllegalInstructionRun runIllegalInstruction()
{
    IllegalInstructionRun run = {0, 0};
    asm volatile(
        ".option push\n\t"
        ".option norvc\n\t"
        "lla %0, 1f\n\t"
        "mv %1, s0\n"
        "1:\tunimp\n\t"
        ".option pop"
        : "=&r"(run.instruction), "=&r"(run.frame)
        :
        : "memory");
    return run;
}

// riscv64 has no floating-point traps: a zero division only sets its fflags
// bit, and the illegal instruction right after it is the fault. The flags are
// fflags.
const std::uintptr_t floatingPointFaultLength = 4;
const ExceptionCode floatingPointFaultCode = illegalInstruction;

unsigned floatingPointFaultThenFlags()
{
    unsigned long flags = 0xFF;
    asm volatile(
        ".option push\n\t"
        ".option norvc\n\t"
        "csrw fflags, zero\n\t"
        "li t0, 1\n\t"
        "fcvt.d.l ft0, t0\n\t"
        "fmv.d.x ft1, zero\n\t"
        "fdiv.d ft0, ft0, ft1\n\t"
        "unimp\n\t"
        "frflags %0\n\t"
        ".option pop"
        : "=r"(flags)
        :
        : "memory", "t0", "ft0", "ft1");
    return static_cast<unsigned>(flags & 0x1F);
}

// The stack pointer is 16-byte aligned at every call.
std::uintptr_t entryStackPointerBelow(std::uintptr_t address) { return address & ~std::uintptr_t{15}; }

// The frame pointer (s0, the frame address) is the entry stack pointer; the
// record (the caller's s0, then ra) lies right below it.
bool frameRecordOfEntry(std::uintptr_t frameAddress, std::uintptr_t entryStack, std::uintptr_t entryFrame)
{
    return frameAddress == entryStack && *reinterpret_cast<const std::uintptr_t*>(frameAddress - 16) == entryFrame;
}
