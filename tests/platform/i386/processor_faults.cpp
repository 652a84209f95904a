#include "../processor_faults.h"

#include "platform/x86/control_words.h"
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

// An unmasked x87 zero division is reported at the next waiting instruction
// (fwait, one byte), as floatDivideByZero. The flags are those of the x87
// status word.
const std::uintptr_t floatingPointFaultLength = 1;
const ExceptionCode floatingPointFaultCode = floatDivideByZero;

unsigned floatingPointFaultThenFlags()
{
    std::uint16_t unmasked = defaultX87ControlWord;
    std::uint16_t status = 0xFFFF;
    asm volatile(
        "fninit\n\t"
        "fldcw %1\n\t"
        "fld1\n\t"
        "fldz\n\t"
        "fdivrp\n\t"
        "fwait\n\t"
        "fnstsw %0\n\t"
        "fninit"
        : "=m"(status)
        : "m"(unmasked)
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
