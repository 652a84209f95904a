// After the normal start-up, writes the x87 control word and MXCSR, whether
// SSE is available, and whether a probe whose instruction is illegal (ud2 and
// a one-byte no-op: 3 bytes, as long as the SSE probe) runs: its fault is
// absorbed and the program goes on.

#include <cstdint>

#include "platform/exception_filter/instruction_probe.h"
#include "platform/x86/sse_support.h"
#include "runtime/check_io.h"
#include "runtime/initialise_runtime.h"
#include "runtime/process_entry.h"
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

void illegalProbe() { asm volatile(".byte 0x0f, 0x0b, 0x90" : : : "memory"); }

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
    writeLine("SSE available ", yesOrNo(sseAvailable()));
    writeLine("An illegal probe runs ", yesOrNo(instructionRuns(illegalProbe, 3)));
    writeLine("SSE still available ", yesOrNo(sseAvailable()));
    endProgram();
}

}  // namespace

int main() { processEntry(driver); }
