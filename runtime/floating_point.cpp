#include "runtime/floating_point.h"

bool sseAvailable = false;

void resetFloatingPoint()
{
    std::uint16_t controlWord = defaultX87ControlWord;
    asm volatile("fninit\n\tfldcw %0\n\tfwait" : : "m"(controlWord));
    if (sseAvailable) {
        std::uint32_t sseWord = defaultSseControlWord;
        asm volatile("ldmxcsr %0" : : "m"(sseWord));
    }
}
