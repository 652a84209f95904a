#include "../processor_faults.h"

const std::uintptr_t illegalInstructionLength = 4;  // udf #0

IllegalInstructionRun runIllegalInstruction()
{
    IllegalInstructionRun run = {0, 0};
    asm volatile(
        "adr %0, 1f\n\t"
        "mov %1, x29\n"
        "1:\tudf #0"
        : "=&r"(run.instruction), "=&r"(run.frame)
        :
        : "memory");
    return run;
}

// aarch64 has no floating-point traps: a zero division only sets its FPSR
// flag, and the illegal instruction right after it is the fault. The flags
// are the FPSR's exception flags.
const std::uintptr_t floatingPointFaultLength = 4;
const ExceptionCode floatingPointFaultCode = illegalInstruction;

unsigned floatingPointFaultThenFlags()
{
    std::uint64_t status = 0xFFFF;
    asm volatile(
        "msr fpsr, xzr\n\t"
        "fmov d0, #1.0\n\t"
        "movi d1, #0\n\t"
        "fdiv d0, d0, d1\n\t"
        "udf #0\n\t"
        "mrs %0, fpsr"
        : "=r"(status)
        :
        : "memory", "d0", "d1");
    return static_cast<unsigned>(status & 0x9F);
}

// The stack pointer is 16-byte aligned at every call.
std::uintptr_t entryStackPointerBelow(std::uintptr_t address) { return address & ~std::uintptr_t{15}; }

// `stp x29, x30, [sp, #-size]!` puts the record at the bottom of the new
// frame, below the entry stack pointer.
bool frameRecordOfEntry(std::uintptr_t frameAddress, std::uintptr_t entryStack, std::uintptr_t entryFrame)
{
    return *reinterpret_cast<const std::uintptr_t*>(frameAddress) == entryFrame && frameAddress % 16 == 0 &&
           frameAddress + 16 <= entryStack;
}
