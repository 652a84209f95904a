#include "../processor_faults.h"

// udf #0, in ARM code.
const std::uintptr_t illegalInstructionLength = 4;

IllegalInstructionRun runIllegalInstruction()
{
    IllegalInstructionRun run = {0, 0};
    asm volatile(
        "adr %0, 1f\n\t"
        "mov %1, fp\n"
        "1:\tudf #0"
        : "=&r"(run.instruction), "=&r"(run.frame)
        :
        : "memory");
    return run;
}

// armhf has no floating-point traps (FPSCR's trap enables are not
// implemented): a zero division only sets its FPSCR flag, and the illegal
// instruction right after it is the fault. The flags are FPSCR's cumulative
// ones.
const std::uintptr_t floatingPointFaultLength = 4;
const ExceptionCode floatingPointFaultCode = illegalInstruction;

unsigned floatingPointFaultThenFlags()
{
    unsigned fpscr = 0xFF;
    asm volatile(
        "vmsr fpscr, %1\n\t"
        "vmov.f64 d0, #1.0\n\t"
        "vmov d1, %1, %1\n\t"
        "vdiv.f64 d0, d0, d1\n\t"
        "udf #0\n\t"
        "vmrs %0, fpscr"
        : "=r"(fpscr)
        : "r"(0u)
        : "memory", "d0", "d1");
    return fpscr & 0x9F;
}

// The stack pointer is 8-byte aligned at every call.
std::uintptr_t entryStackPointerBelow(std::uintptr_t address) { return address & ~std::uintptr_t{7}; }

// The APCS prologue leaves fp one word below the entry stack pointer, and the
// caller's fp three words below fp.
bool frameRecordOfEntry(std::uintptr_t frameAddress, std::uintptr_t entryStack, std::uintptr_t entryFrame)
{
    return frameAddress + 4 == entryStack && *reinterpret_cast<const std::uintptr_t*>(frameAddress - 12) == entryFrame;
}
