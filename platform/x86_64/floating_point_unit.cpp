/*
 * Asks the processor whether it has SSE, offers a probe that executes one SSE instruction, and
 * loads the x87 and, where available, SSE control words.
 */
#include "platform/floating_point_unit.h"

#include "platform/x86_64/control_words.h"

namespace {

constexpr std::uint32_t sseFeatureBit = std::uint32_t{1} << 25;

}  // namespace

// Every x86-64 processor has the identification instruction.
bool processorReportsSse()
{
    std::uint32_t eax = 1, ebx = 0, ecx = 0, edx = 0;
    asm volatile("cpuid" : "+a"(eax), "=b"(ebx), "+c"(ecx), "=d"(edx));
    return (edx & sseFeatureBit) != 0;
}

// 0F 28 C0: movaps %xmm0, %xmm0.
void probeSse() { asm volatile("movaps %%xmm0, %%xmm0" : : : "memory"); }

void loadFloatingPointControl(bool sseAvailable)
{
    std::uint16_t controlWord = defaultX87ControlWord;
    // fninit clears pending x87 exceptions first, so fldcw cannot trap on an old one that the new
    // word unmasks.
    asm volatile("fninit\n\tfldcw %0\n\tfwait" : : "m"(controlWord));
    if (sseAvailable) {
        std::uint32_t sseWord = defaultSseControlWord;
        asm volatile("ldmxcsr %0" : : "m"(sseWord));
    }
}
