// A sweep of random input files through the built program: random bytes,
// very long lines, Ctrl-Z anywhere, huge and tiny numbers, every integer
// prefix. Each run must end normally or with a report, with an exit code from
// the table of run-time errors, never by a signal (a hang guard ends a run
// that does not finish), and must leave the input file as it was and an
// output file of whole listing blocks. The seed is fixed, so every run of the test sees the
// same files.
// POSIX only: its hang guard is SIGALRM (the differential run covers Windows).

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "support/program_run.h"
#include "support/run_time_error_table.h"
#include "support/temp_dir.h"
#include "support/text_difference.h"

namespace TEST_FILE {

namespace {

// The exit codes of the table of run-time errors.
std::set<int> documentedExitCodes()
{
    std::set<int> codes;
    // A set, because error numbers that share an exit code count once; the size check in the test
    // therefore counts distinct codes.
    for (const RunTimeErrorRow& row : runTimeErrorTable()) codes.insert(exitCodeOfErrorNumber(row.number));
    return codes;
}

using Generator = std::string (*)(std::mt19937&);

// Gives 0 to n - 1; n must be above 0, since a remainder by zero is undefined. The standard fixes
// the output of mt19937, so plain remainder arithmetic gives the same value from the same state
// everywhere.
int below(std::mt19937& random, int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); }

std::string pick(std::mt19937& random, const std::vector<std::string>& choices)
{
    // The list must hold at least one choice, as below cannot take 0.
    return choices[static_cast<size_t>(below(random, static_cast<int>(choices.size())))];
}

// Beyond the plain ends, a lone carriage return, an extra empty line and a blank before the end
// can come up.
std::string lineEnd(std::mt19937& random) { return pick(random, {"\n", "\r\n", "\r", "\n\n", " \n"}); }

std::string digits(std::mt19937& random, int count, const char* alphabet = "0123456789")
{
    // A count of 0 gives an empty string. A character that stands twice in the alphabet would be
    // drawn twice as often.
    std::string text;
    std::string letters = alphabet;
    for (int i = 0; i < count; i++)
        text += letters[static_cast<size_t>(below(random, static_cast<int>(letters.size())))];
    return text;
}

std::string name(std::mt19937& random)
{
    return pick(random, {"smith", "Jones", "", " x", "mcdonald", "a very long name of more than twenty bytes"});
}

std::string plainRecord(std::mt19937& random)
{
    // Age 0 to 99 and GPA 0.00 to 4.99, for example "smith", a line end, "20 3.50", a line end;
    // the two line ends are drawn separately and may differ.
    return name(random) + lineEnd(random) + std::to_string(below(random, 100)) + " " +
           std::to_string(below(random, 5)) + "." + digits(random, 2) + lineEnd(random);
}

std::string randomBytes(std::mt19937& random)
{
    // Length 0 to 1999, so an empty file is possible too.
    std::string bytes(static_cast<size_t>(below(random, 2000)), '\0');
    for (char& c : bytes) c = static_cast<char>(below(random, 256));
    return bytes;
}

std::string longLines(std::mt19937& random)
{
    std::string bytes;
    // Counting down to 0 inclusive gives 1 to 6 pieces: a draw of 0 still makes one pass.
    for (int r = below(random, 6); r >= 0; r--) {
        if (below(random, 2) == 0) {
            bytes += plainRecord(random);
            continue;
        }
        // 200 to 5199 bytes on one line. A plain record brings two line ends and this piece one,
        // so long text can land where a name or where the numbers are expected.
        int length = 200 + below(random, 5000);
        bytes += digits(random, length, below(random, 2) == 0 ? "abcdefghij klmnop\t" : "0123456789");
        bytes += lineEnd(random);
    }
    return bytes;
}

std::string ctrlZAnywhere(std::mt19937& random)
{
    std::string bytes;
    for (int r = below(random, 8); r >= 0; r--) bytes += plainRecord(random);
    // The + 1 lets the position equal the size, which puts the byte after the last one; with 30
    // bytes the position is 0 to 30.
    bytes.insert(static_cast<size_t>(below(random, static_cast<int>(bytes.size()) + 1)), 1, '\x1a');
    return bytes;
}

std::string extremeReal(std::mt19937& random)
{
    std::string sign = pick(random, {"", "-", "+"});
    // Exponents up to 9999 pass the double range (about 1e308) and the extended one (about 1e4932)
    // in both directions. The other cases give long digit runs, exponents of up to 12 digits, a
    // zero with an exponent, and a fraction that may have no digits after its point.
    switch (below(random, 6)) {
    case 0: return sign + "1e" + std::to_string(below(random, 10000));
    case 1: return sign + "1e-" + std::to_string(below(random, 10000));
    case 2: return sign + digits(random, 1 + below(random, 300));
    case 3:
        return sign + "." + digits(random, 1 + below(random, 300)) + "e" + pick(random, {"-", "+", ""}) +
               digits(random, 1 + below(random, 12));
    case 4: return sign + "0e" + digits(random, 1 + below(random, 6));
    default: return sign + digits(random, 1 + below(random, 20)) + "." + digits(random, below(random, 20));
    }
}

std::string hugeAndTinyNumbers(std::mt19937& random)
{
    std::string bytes;
    for (int r = below(random, 8); r >= 0; r--) {
        // One age in three is written as a real; the others have up to 12 digits, more than the 10
        // of the largest 32-bit integer.
        std::string age = below(random, 3) == 0 ? extremeReal(random)
                                                : pick(random, {"-", ""}) + digits(random, 1 + below(random, 12));
        bytes += name(random) + lineEnd(random) + age + pick(random, {" ", "\t", "\n"}) + extremeReal(random) +
                 lineEnd(random);
    }
    return bytes;
}

std::string integerPrefixes(std::mt19937& random)
{
    std::string bytes;
    for (int r = below(random, 8); r >= 0; r--) {
        std::string prefix = pick(random, {"", "$", "x", "X", "0x", "0X", "%", "&", "0"});
        // The body is drawn independently of the prefix and may be empty, so a bare "$" or a "&"
        // followed by a 9 can occur. The string behind c_str() lives until the end of this
        // statement, and digits copies it before then.
        std::string body = digits(
            random, below(random, 40),
            pick(random, {"01", "01234567", "0123456789", "0123456789abcdefABCDEF", "0123456789fgxz.,"}).c_str());
        bytes += name(random) + lineEnd(random) + pick(random, {"", "-", "+", "--"}) + prefix + body + " " +
                 extremeReal(random) + lineEnd(random);
    }
    return bytes;
}

struct SweepKind {
    const char* what;
    Generator generate;
    unsigned seed;
};

// GoogleTest finds this by argument-dependent lookup and prints the label in place of the raw
// bytes of the struct.
void PrintTo(const SweepKind& kind, std::ostream* os) { *os << kind.what; }

// The output file: listing block k has a header, k record lines and an empty line.
bool wholeBlocks(const std::string& file)
{
    std::vector<std::string> lines;
    size_t from = 0;
    // Text after the last CR LF is a line cut short, so it fails at once.
    while (from < file.size()) {
        size_t end = file.find("\r\n", from);
        if (end == std::string::npos) return false;
        lines.push_back(file.substr(from, end - from));
        from = end + 2;
    }
    size_t at = 0;
    for (size_t k = 1; at < lines.size(); k++) {
        // The closing empty line has the highest index the block uses, so this check keeps the
        // accesses below in range.
        if (at + k + 1 >= lines.size()) return false;
        if (lines[at] != "Current contents of array: ") return false;
        for (size_t i = 1; i <= k; i++)
            if (lines[at + i].empty()) return false;  // a record line holds at least " <age> <gpa>"
        if (!lines[at + k + 1].empty()) return false;
        at += k + 2;
    }
    return true;
}

class RobustnessSweep : public ::testing::TestWithParam<SweepKind> {};

constexpr int filesPerKind = 300;

TEST_P(RobustnessSweep, EveryRunEndsWithADocumentedCodeAndTheInputUnchanged)
{
    std::set<int> codes = documentedExitCodes();
    // Checked before 0 is added, so that success does not count towards the ten.
    ASSERT_GE(codes.size(), 10u) << "doc/data/run-time-errors.tsv was not read";
    codes.insert(0);
    // One generator serves all files of a kind, so file i depends on every draw before it; to get
    // it again, generate the earlier files first.
    std::mt19937 random(GetParam().seed);
    TempDir dir;
    for (int i = 0; i < filesPerKind; i++) {
        std::string input = GetParam().generate(random);
        writeFile(dir.file("in.txt"), input);
        // Blocks left by the previous run must not pass for this one's. On the first pass there is
        // nothing to remove, so the result is ignored.
        std::remove(dir.file("out.txt").c_str());
        RunOptions options;
        options.workingDirectory = dir.path();
        options.standardInput = "in.txt\nout.txt\n";
        options.hangGuardSeconds = 10;
        RunResult result = runProgram(options);

        SCOPED_TRACE("file " + std::to_string(i) + " of " + GetParam().what);
        ASSERT_EQ(result.signal, 0);
        ASSERT_TRUE(codes.count(result.exitCode)) << "exit code " << result.exitCode;
        if (result.exitCode == 0) {
            std::string end = "END OF PROGRAM\r\n";
            // Without this check a shorter output would wrap the subtraction below and make substr
            // throw.
            ASSERT_GE(result.standardOutput.size(), end.size());
            EXPECT_EQ(result.standardOutput.substr(result.standardOutput.size() - end.size()), end);
        } else {
            StopReport report;
            ASSERT_TRUE(parseStopReport(result.standardOutput, report)) << "no report at the end:\n"
                                                                        << lastLines(result.standardOutput);
            // A process exit status keeps eight bits: 106 stays 106, while a multiple of 256 would
            // look like success and is expected as 255.
            int code = static_cast<int>(report.number % 256);
            EXPECT_EQ(code == 0 ? 255 : code, result.exitCode);
        }
        ASSERT_EQ(readFile(dir.file("in.txt")), input) << "the input file changed";
        ASSERT_TRUE(wholeBlocks(readFile(dir.file("out.txt")))) << "the output file ends inside a listing block";
    }
}

const SweepKind kinds[] = {
    {"random bytes", randomBytes, 1},         {"very long lines", longLines, 2},
    {"Ctrl-Z anywhere", ctrlZAnywhere, 3},    {"huge and tiny numbers", hugeAndTinyNumbers, 4},
    {"integer prefixes", integerPrefixes, 5},
};

// GoogleTest wants unique test names without spaces or hyphens, so the labels cannot serve as they
// stand.
INSTANTIATE_TEST_SUITE_P(Kinds, RobustnessSweep, ::testing::ValuesIn(kinds),
                         [](const ::testing::TestParamInfo<SweepKind>& info) { return testNameOf(info.param.what); });

}  // namespace

}  // namespace TEST_FILE
