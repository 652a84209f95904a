/*
 * Builds the dialogue text a run should show, and takes a stop report apart. The parser starts at
 * the last report heading, cuts the rest into lines and checks them in order. It fills the fields
 * as it goes, so a false result can leave the report partly filled.
 */
#include "support/console_text.h"

#include "support/hex_address.h"

std::string dialogueOverPipes(const std::string& inputName, const std::string& outputName)
{
    return "\r\nSTARTING PROGRAM\r\n\r\n"
           "This program reads a given file of Student Records and sorts and prints them to\r\n"
           "the screen and an output file.  A Student Record includes Last name, age, and GPA.\r\n"
           "Please enter the input file name (Ex. file.txt): "
           "Please enter the output file name (Ex. file.txt): "
           "The input file is: " +
           inputName +
           "\r\n"
           "The output file is: " +
           outputName + "\r\n\r\n";
}

namespace {

bool takeAddressLine(const std::string& line, std::string& address)
{
    // Two blanks, the dollar sign and eight digits make 11 characters.
    if (line.size() != 11 || line.compare(0, 3, "  $") != 0) return false;
    address = line.substr(3);
    return isHex8(address);
}

}  // namespace

bool parseStopReport(const std::string& console, StopReport& report)
{
    size_t start = console.rfind("Runtime error ");
    if (start == std::string::npos) return false;
    report.textBefore = console.substr(0, start);
    std::string rest = console.substr(start);
    std::vector<std::string> lines;
    size_t from = 0;
    while (from < rest.size()) {
        size_t end = rest.find("\r\n", from);
        if (end == std::string::npos) return false;  // every report line ends in CR LF
        lines.push_back(rest.substr(from, end - from));
        from = end + 2;
    }
    int count = static_cast<int>(lines.size());
    // The least is a heading, the repeated address and the closing empty line; with just these
    // three, the caller loop below runs zero times.
    if (count < 3 || !lines[count - 1].empty()) return false;
    const std::string& first = lines[0];
    size_t at = first.find(" at $");
    if (at == std::string::npos) return false;
    // "Runtime error " is 14 characters long. In "Runtime error 202 at $00401000" the search gives
    // 17, so three characters, "202", are taken, and the address starts at 22.
    std::string number = first.substr(14, at - 14);
    if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) return false;
    // A lone "0" passes, while "0202" is refused.
    if (number.size() > 1 && number[0] == '0') return false;
    report.number = static_cast<unsigned>(std::stoul(number));
    report.errorAddress = first.substr(at + 5);
    if (!isHex8(report.errorAddress)) return false;
    if (!takeAddressLine(lines[1], report.repeatedAddress)) return false;
    report.callerAddresses.clear();
    for (int i = 2; i < count - 1; i++) {
        std::string address;
        if (!takeAddressLine(lines[i], address)) return false;
        report.callerAddresses.push_back(address);
    }
    report.callerCount = static_cast<int>(report.callerAddresses.size());
    return true;
}
