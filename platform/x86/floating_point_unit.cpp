/*
 * Loads the default control words into the x87 unit and, where available, SSE.
 */
#include "platform/floating_point_unit.h"

#include <cstdint>

#include "platform/x86/control_words.h"
#include "platform/x86/sse_support.h"

void detectProcessorFeatures()
{
    // Must precede the reset: until it has run, sseAvailable answers false and MXCSR would be left
    // alone.
    detectSse();
    resetFloatingPoint();
}

void resetFloatingPoint()
{
    std::uint16_t controlWord = defaultX87ControlWord;
    asm volatile("fninit\n\tfldcw %0\n\tfwait" : : "m"(controlWord));
    if (sseAvailable()) {
        std::uint32_t sseWord = defaultSseControlWord;
        asm volatile("ldmxcsr %0" : : "m"(sseWord));
    }
}
