#include "runtime/stop_report.h"

#include "platform/handle_info.h"
#include "runtime/recorded_error.h"
#include "textio/hex_format.h"
#include "textio/integer_format.h"
#include "textio/line_io.h"

namespace {

void writeAddressLine(TextStream& stream, std::uintptr_t address)
{
    ShortText<11> text = codeAddressText(address);
    writeText(stream, text.view(), 0);
    writeLineEnd(stream);
}

}  // namespace

ShortText<11> codeAddressText(std::uintptr_t address)
{
    ShortText<11> text;
    ShortText<8> hex = hexText8(static_cast<std::uint32_t>(address));
    text.length = 11;
    text.bytes[0] = ' ';
    text.bytes[1] = ' ';
    text.bytes[2] = '$';
    for (int i = 0; i < 8; i++) text.bytes[3 + i] = hex.bytes[i];
    return text;
}

// Steps from caller to caller. A level that does not lie inside the stack
// ends the walk, so a bad frame can never fault; every level must lie above
// the one before it, so the walk always ends. The outermost level, the
// driver's, has a null frame link.
void writeCallerChain(TextStream& stream, const CallFrame& start)
{
    bool isDevice = isCharacterDevice(stream.handle);
    int count = 0;
    CallFrame frame = start;
    for (;;) {
        std::uintptr_t below = frame.stackPointer;
        if (!stepToCaller(frame) || frame.stackPointer <= below) return;
        if (frame.instructionAddress == 0) return;
        writeAddressLine(stream, frame.instructionAddress);
        if (frame.framePointer == 0) return;
        count++;
        if ((count > deviceChainLimit && isDevice) || count > fileChainLimit) return;
    }
}

void writeStopReport(TextStream& stream)
{
    ShortText<255> number = formatInteger(recordedErrorNumber);
    std::uintptr_t errorAddress = recordedErrorFrame.instructionAddress;
    ShortText<8> hex = hexText8(static_cast<std::uint32_t>(errorAddress));
    writeCharArray(stream, "Runtime error ", 0);
    writeText(stream, number.view(), 0);
    writeCharArray(stream, " at $", 0);
    writeText(stream, hex.view(), 0);
    writeLineEnd(stream);
    writeAddressLine(stream, errorAddress);
    writeCallerChain(stream, recordedErrorFrame);
    writeLineEnd(stream);
}
