#include "../processor_faults.h"

#include "platform/x86/exception_flags.h"

const std::uintptr_t illegalInstructionLength = 2;  // ud2

IllegalInstructionRun runIllegalInstruction()
{
    IllegalInstructionRun run = {0, 0};
    asm volatile(
        "movl $1f, %0\n\t"
        "movl %%ebp, %1\n"
        "1:\tud2"
        : "=&r"(run.instruction), "=&r"(run.frame)
        :
        : "memory");
    return run;
}

// The i386 program computes its 80-bit reals in software and takes no x87
// trap (nor can an emulator be relied on to deliver one): a masked x87 zero
// division only sets its flag, and the illegal instruction right after it is
// the fault. The flags are those of the x87 status word.
const std::uintptr_t floatingPointFaultLength = 2;
const ExceptionCode floatingPointFaultCode = illegalInstruction;

unsigned floatingPointFaultThenFlags()
{
    std::uint16_t masked = 0x037F;
    std::uint16_t status = 0xFFFF;
    asm volatile(
        "fninit\n\t"
        "fldcw %1\n\t"
        "fld1\n\t"
        "fldz\n\t"
        "fdivrp\n\t"
        "ud2\n\t"
        "fnstsw %0\n\t"
        "fninit"
        : "=m"(status)
        : "m"(masked)
        : "memory", "st", "st(1)");
    return status & x87ExceptionBits;
}

// The call leaves the stack 16-byte aligned, then pushes the return address.
std::uintptr_t entryStackPointerBelow(std::uintptr_t address) { return (address & ~std::uintptr_t{15}) - 4; }

// `push ebp` puts the record right below the return address.
bool frameRecordOfEntry(std::uintptr_t frameAddress, std::uintptr_t entryStack, std::uintptr_t entryFrame)
{
    return *reinterpret_cast<const std::uintptr_t*>(frameAddress) == entryFrame && frameAddress + 4 == entryStack;
}
