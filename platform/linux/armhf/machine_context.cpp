#include "platform/posix/machine_context.h"

#include <cstddef>
#include <cstdint>

namespace {

// FPSCR: the cumulative exception flags (invalid operation, zero division,
// overflow, underflow, inexact, input denormal).
constexpr std::uint32_t fpscrExceptionFlags = 0x9F;

// The records the kernel saves after the general registers (uc_regspace):
// each starts with its magic word and its size in bytes; a zero magic ends
// them. The VFP record holds the 32 double registers, then FPSCR.
constexpr std::uint32_t vfpMagic = 0x56465001;
struct RecordHead {
    std::uint32_t magic;
    std::uint32_t size;
};
struct VfpRecord {
    RecordHead head;
    std::uint64_t registers[32];
    std::uint32_t fpscr;
};

VfpRecord* vfpRecord(ucontext_t& context)
{
    auto* space = reinterpret_cast<unsigned char*>(context.uc_regspace);
    std::size_t offset = 0;
    while (offset + sizeof(RecordHead) <= sizeof context.uc_regspace) {
        auto* head = reinterpret_cast<RecordHead*>(space + offset);
        if (head->magic == 0 || head->size < sizeof(RecordHead)) return nullptr;
        if (head->magic == vfpMagic) {
            if (offset + sizeof(VfpRecord) > sizeof context.uc_regspace) return nullptr;
            return reinterpret_cast<VfpRecord*>(head);
        }
        offset += head->size;
    }
    return nullptr;
}

}  // namespace

// fp (r11) holds the frame link.
CallFrame faultingLevel(const ucontext_t& context, const siginfo_t&)
{
    return {
        static_cast<std::uintptr_t>(context.uc_mcontext.arm_pc),
        static_cast<std::uintptr_t>(context.uc_mcontext.arm_sp),
        static_cast<std::uintptr_t>(context.uc_mcontext.arm_fp),
    };
}

void setResumePoint(ucontext_t& context, std::uintptr_t instructionAddress, std::uintptr_t stackPointer)
{
    context.uc_mcontext.arm_pc = instructionAddress;
    context.uc_mcontext.arm_sp = stackPointer;
}

void clearFloatingPointExceptions(ucontext_t& context)
{
    VfpRecord* record = vfpRecord(context);
    if (record != nullptr) record->fpscr &= ~fpscrExceptionFlags;
}
