// The i386 program computes its 80-bit reals in software: no code this build
// compiled into it does arithmetic on the x87 unit, so that no x87 exception
// (which an emulator never delivers) can ever be its stop. Loads and stores
// of the unit stay: the calling convention returns a double through it. The
// C library linked into the static image keeps its own (its printf's
// floating-point conversion, which its start-up reaches through its
// assertion messages): code counts as this build's where the debug
// information gives it a source line, which the C library's has not.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/command_run.h"

namespace TEST_FILE {

namespace {

const char* const x87Arithmetic[] = {"fadd",   "fsub",    "fmul",  "fdiv",  "fsqrt", "fprem",  "frndint", "fcom",
                                     "fucom",  "fiadd",   "fisub", "fimul", "fidiv", "ficom",  "fabs",    "fchs",
                                     "fscale", "fxtract", "fsin",  "fcos",  "fptan", "fpatan", "fyl2x",   "f2xm1"};

bool isX87Arithmetic(const std::string& mnemonic)
{
    for (const char* prefix : x87Arithmetic)
        if (mnemonic.rfind(prefix, 0) == 0) return true;
    return false;
}

// "./app/main.cpp:7", "/usr/include/c++/12/bits/stl_algobase.h:251 (discriminator 1)".
bool isSourceLine(const std::string& line)
{
    std::string place = line.substr(0, line.find(' '));
    std::size_t colon = place.rfind(':');
    return colon != std::string::npos && colon + 1 < place.size() &&
           place.find_first_not_of("0123456789", colon + 1) == std::string::npos &&
           place.find('\t') == std::string::npos;
}

// "<address>:\t<mnemonic> <operands>": the mnemonic, or empty for any other line.
std::string mnemonicOf(const std::string& line)
{
    std::size_t tab = line.find(":\t");
    if (tab == std::string::npos || line.find_first_not_of(' ') == tab) return "";
    std::string rest = line.substr(tab + 2);
    return rest.substr(0, rest.find_first_of(" \t"));
}

TEST(ProgramImage, NoX87ArithmeticInTheCodeOfThisBuild)
{
    CommandResult listing =
        runCommand({"objdump", "--disassemble", "--line-numbers", "--no-show-raw-insn", STUDENT_RECORDS_PROGRAM});
    ASSERT_EQ(listing.exitCode, 0) << listing.standardError;
    std::istringstream lines(listing.standardOutput);
    std::string line, function, source;
    int compiledHere = 0;
    std::vector<std::string> found;
    while (std::getline(lines, line)) {
        if (line.size() > 2 && line.back() == ':' && line.find(" <") != std::string::npos) {
            function = line;
            source.clear();
        } else if (isSourceLine(line)) {
            source = line;
        } else if (!source.empty()) {
            std::string mnemonic = mnemonicOf(line);
            if (mnemonic.empty()) continue;
            compiledHere++;
            if (isX87Arithmetic(mnemonic)) found.push_back(function + " " + source + ": " + line);
        }
    }
    EXPECT_GT(compiledHere, 1000) << "no instruction with a source line: no debug information read";
    for (const std::string& instruction : found) ADD_FAILURE() << instruction;
}

}  // namespace

}  // namespace TEST_FILE
