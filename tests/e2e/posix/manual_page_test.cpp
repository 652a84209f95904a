// The manual page, as the build makes it of its Markdown: it renders without
// a single warning, and its exit status list gives every row of the table of
// run-time errors it is made from (doc/data/run-time-errors.tsv), under its
// exit code, and nothing else. POSIX only: it renders the manual page with
// groff.

#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/command_run.h"
#include "support/run_time_error_table.h"

namespace TEST_FILE {

namespace {

const std::string manualPage = STUDENT_RECORDS_MANUAL_PAGE;

std::set<std::string> numbersIn(const std::string& text)
{
    std::set<std::string> numbers;
    size_t i = 0;
    while (i < text.size()) {
        if (std::isdigit(static_cast<unsigned char>(text[i]))) {
            size_t end = i;
            while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) end++;
            numbers.insert(text.substr(i, end - i));
            i = end;
        } else {
            i++;
        }
    }
    return numbers;
}

// The manual page as groff lays it out in plain ASCII, with lines long
// enough that no paragraph is broken and no word hyphenated.
std::string renderedPage()
{
    CommandResult result = runCommand({"groff", "-man", "-Tascii", "-P-cbou", "-rLL=4000n", "-rHY=0", manualPage});
    EXPECT_EQ(result.exitCode, 0) << result.standardError;
    return result.standardOutput;
}

// The lines of the EXIT STATUS section: from its heading to the next one
// (a heading stands at the left margin).
std::vector<std::string> exitStatusSection()
{
    std::istringstream lines(renderedPage());
    std::vector<std::string> section;
    std::string line;
    bool inside = false;
    while (std::getline(lines, line)) {
        if (!line.empty() && line[0] != ' ')
            inside = line == "EXIT STATUS";
        else if (inside)
            section.push_back(line);
    }
    return section;
}

// The numbers of the list's terms: the lines at the first indentation that
// hold numbers and commas alone.
std::set<std::string> exitStatusTags(const std::vector<std::string>& section)
{
    std::set<std::string> numbers;
    for (const std::string& line : section) {
        size_t indent = line.find_first_not_of(' ');
        if (indent != 7 || line.find_first_not_of("0123456789, ", indent) != std::string::npos) continue;
        std::set<std::string> tag = numbersIn(line);
        numbers.insert(tag.begin(), tag.end());
    }
    return numbers;
}

std::string linesAsText(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// The exit codes of the table's rows, as the list's tags write them.
std::set<std::string> tableExitCodes()
{
    std::set<std::string> codes;
    for (const RunTimeErrorRow& row : runTimeErrorTable())
        codes.insert(std::to_string(exitCodeOfErrorNumber(row.number)));
    return codes;
}

std::string lowerCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

}  // namespace

TEST(ManualPage, RendersWithoutWarnings)
{
    CommandResult result = runCommand({"groff", "-ww", "-z", "-man", manualPage});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.standardError, "");
}

TEST(ManualPage, ExitStatusTagsAreTheExitCodesOfTheErrorTable)
{
    std::set<std::string> codes = tableExitCodes();
    ASSERT_FALSE(codes.empty()) << "no rows in doc/data/run-time-errors.tsv";
    std::set<std::string> tags = exitStatusTags(exitStatusSection());
    ASSERT_TRUE(tags.count("0")) << "no exit status list found in the manual page";
    tags.erase("0");  // the normal end, written in the page itself
    for (const std::string& code : codes)
        EXPECT_TRUE(tags.count(code)) << "exit code " << code << " of the error table is missing from EXIT STATUS";
    for (const std::string& tag : tags)
        EXPECT_TRUE(codes.count(tag)) << "exit status " << tag << " is not in the error table";
}

// Each row's meaning, and the number itself where it is not its exit code
// (1921, which ends with 129).
TEST(ManualPage, ExitStatusGivesEachErrorNumberItsMeaning)
{
    std::vector<RunTimeErrorRow> rows = runTimeErrorTable();
    ASSERT_FALSE(rows.empty()) << "no rows in doc/data/run-time-errors.tsv";
    std::string section = lowerCase(linesAsText(exitStatusSection()));
    std::set<std::string> numbers = numbersIn(section);
    for (const RunTimeErrorRow& row : rows) {
        EXPECT_FALSE(row.meaning.empty()) << "error " << row.number << " has no meaning in the table";
        EXPECT_NE(section.find(lowerCase(row.meaning)), std::string::npos)
            << "the meaning of error " << row.number << " is missing from EXIT STATUS: " << row.meaning;
        EXPECT_TRUE(numbers.count(std::to_string(row.number)))
            << "error " << row.number << " is missing from EXIT STATUS";
    }
}

}  // namespace TEST_FILE
