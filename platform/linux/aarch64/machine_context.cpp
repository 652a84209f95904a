#include "platform/posix/machine_context.h"

#include <asm/sigcontext.h>
#include <csignal>
#include <cstddef>
#include <cstring>

namespace {

// x29 holds the frame link.
constexpr int frameRegister = 29;

// FPSR: the cumulative exception flags (invalid operation, zero division,
// overflow, underflow, inexact, input denormal).
constexpr std::uint32_t fpsrExceptionFlags = 0x9F;

// The floating-point record among the records the kernel saves after the
// general registers, or null when it is not there. The records follow each
// other with their sizes; a null record ends them.
fpsimd_context* floatingPointRecord(ucontext_t& context)
{
    unsigned char* reserved = context.uc_mcontext.__reserved;
    std::size_t offset = 0;
    while (offset + sizeof(_aarch64_ctx) <= sizeof context.uc_mcontext.__reserved) {
        auto* head = reinterpret_cast<_aarch64_ctx*>(reserved + offset);
        if (head->magic == 0 || head->size < sizeof(_aarch64_ctx)) return nullptr;
        if (head->magic == FPSIMD_MAGIC) {
            if (offset + sizeof(fpsimd_context) > sizeof context.uc_mcontext.__reserved) return nullptr;
            return reinterpret_cast<fpsimd_context*>(head);
        }
        offset += head->size;
    }
    return nullptr;
}

}  // namespace

CallFrame faultingLevel(const ucontext_t& context)
{
    return {
        static_cast<std::uintptr_t>(context.uc_mcontext.pc),
        static_cast<std::uintptr_t>(context.uc_mcontext.sp),
        static_cast<std::uintptr_t>(context.uc_mcontext.regs[frameRegister]),
    };
}

void setResumePoint(ucontext_t& context, std::uintptr_t instructionAddress, std::uintptr_t stackPointer)
{
    context.uc_mcontext.pc = instructionAddress;
    context.uc_mcontext.sp = stackPointer;
}

void clearFloatingPointExceptions(ucontext_t& context)
{
    fpsimd_context* record = floatingPointRecord(context);
    if (record != nullptr) record->fpsr &= ~fpsrExceptionFlags;
}
