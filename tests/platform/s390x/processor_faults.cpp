#include "../processor_faults.h"

// Two zero bytes: an operation exception. The PSW then points past the
// instruction; the filter must see the instruction itself. The walk's frame
// pointer there is the back chain of the routine's frame.
const std::uintptr_t illegalInstructionLength = 2;

IllegalInstructionRun runIllegalInstruction()
{
    IllegalInstructionRun run = {0, 0};
    asm volatile(
        "larl %0, 1f\n\t"
        "lg %1, 0(%%r15)\n"
        "1:\t.short 0"
        : "=&a"(run.instruction), "=&a"(run.frame)
        :
        : "memory");
    return run;
}

// The FPC enables no trap here: a zero division only sets its flag, and the
// illegal instruction right after it is the fault. The flags are the FPC's
// flags and data-exception code.
const std::uintptr_t floatingPointFaultLength = 2;
const ExceptionCode floatingPointFaultCode = illegalInstruction;

unsigned floatingPointFaultThenFlags()
{
    unsigned control = 0xFFFFFFFF;
    asm volatile(
        "sfpc %1\n\t"
        "lghi %%r1, 1\n\t"
        "cdgbr %%f2, %%r1\n\t"
        "lzdr %%f0\n\t"
        "ddbr %%f2, %%f0\n\t"
        ".short 0\n\t"
        "efpc %0"
        : "=d"(control)
        : "d"(0u)
        : "memory", "r1", "f0", "f2");
    return control & 0x00F8FF00u;
}

// The stack pointer is 8-byte aligned at every call.
std::uintptr_t entryStackPointerBelow(std::uintptr_t address) { return address & ~std::uintptr_t{7}; }

// The frame address is the entry stack pointer, the caller's frame, in whose
// save area the prologue keeps the entry r11 (at offset 88).
bool frameRecordOfEntry(std::uintptr_t frameAddress, std::uintptr_t entryStack, std::uintptr_t entryFrame)
{
    return frameAddress == entryStack && *reinterpret_cast<const std::uintptr_t*>(frameAddress + 88) == entryFrame;
}
