// After the normal start-up, writes the x87 control word and MXCSR, whether
// SSE is available, and whether it still is after a probe whose instruction
// is illegal (ud2 and a one-byte no-op: 3 bytes, as long as the real probe).

#include <cstdint>

#include "runtime/check_io.h"
#include "runtime/floating_point.h"
#include "runtime/initialise_runtime.h"
#include "runtime/process_entry.h"
#include "runtime/processor_features.h"
#include "runtime/run_time_stop.h"
#include "textio/hex_format.h"
#include "textio/line_io.h"
#include "textio/standard_streams.h"

namespace {

std::uint16_t x87ControlWord()
{
    std::uint16_t word = 0;
    asm volatile("fnstcw %0" : "=m"(word));
    return word;
}

std::uint32_t sseControlWord()
{
    std::uint32_t word = 0;
    asm volatile("stmxcsr %0" : "=m"(word));
    return word;
}

void failProbe()
{
    sseProbeActive = true;
    asm volatile(".byte 0x0f, 0x0b, 0x90" : : : "memory");
    sseProbeActive = false;
}

template <int Length>
void writeLine(const char (&label)[Length], const ShortText<8>& value)
{
    writeCharArray(standardOutput, label, 0);
    checkIo();
    writeText(standardOutput, value.view(), 0);
    checkIo();
    writeLineEnd(standardOutput);
    checkIo();
}

ShortText<8> yesOrNo(bool value)
{
    ShortText<8> text;
    text.length = value ? 3 : 2;
    const char* word = value ? "yes" : "no";
    for (int i = 0; i < text.length; i++) text.bytes[i] = static_cast<std::uint8_t>(word[i]);
    return text;
}

void driver()
{
    initialiseRuntime();
    std::uint16_t x87 = x87ControlWord();
    std::uint32_t sse = sseControlWord();
    writeLine("x87 control word ", hexText8(x87));
    writeLine("MXCSR ", hexText8(sse));
    writeLine("SSE available ", yesOrNo(sseAvailable));
    failProbe();
    writeLine("SSE after a failed probe ", yesOrNo(sseAvailable));
    endProgram();
}

}  // namespace

int main() { processEntry(driver); }
