// The manual page: it renders without a single warning, and its exit status
// list and the README's table of error numbers name the same numbers.
// POSIX only: it renders the manual page with groff.

#include <cctype>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <string>

#include "support/command_run.h"
#include "support/temp_dir.h"

namespace {

const std::string manualPage = STUDENT_RECORDS_MANUAL_PAGE;
const std::string readme = STUDENT_RECORDS_SOURCE_DIR "/README.md";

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

// The numbers in the first column of the README's table of run-time errors.
std::set<std::string> readmeErrorNumbers()
{
    std::istringstream lines(readFile(readme));
    std::set<std::string> numbers;
    std::string line;
    bool inTable = false;
    while (std::getline(lines, line)) {
        if (line.rfind("| Number |", 0) == 0) {
            inTable = true;
            continue;
        }
        if (!inTable) continue;
        if (line.rfind("|", 0) != 0) break;
        size_t cellEnd = line.find('|', 1);
        std::set<std::string> cell = numbersIn(line.substr(1, cellEnd - 1));
        numbers.insert(cell.begin(), cell.end());
    }
    return numbers;
}

// The EXIT STATUS section of the manual page, as roff source.
std::string exitStatusSection()
{
    std::string page = readFile(manualPage);
    size_t start = page.find("\n.SH EXIT STATUS\n");
    if (start == std::string::npos) return "";
    size_t end = page.find("\n.SH ", start + 1);
    return page.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// The numbers of the tags of the section's .TP list (the line after each .TP).
std::set<std::string> exitStatusTags(const std::string& section)
{
    std::istringstream lines(section);
    std::set<std::string> numbers;
    std::string line;
    bool tagNext = false;
    while (std::getline(lines, line)) {
        if (tagNext) {
            std::set<std::string> tag = numbersIn(line);
            numbers.insert(tag.begin(), tag.end());
        }
        tagNext = line.rfind(".TP", 0) == 0;
    }
    return numbers;
}

}  // namespace

TEST(ManualPage, RendersWithoutWarnings)
{
    CommandResult result = runCommand({"groff", "-ww", "-z", "-man", manualPage});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.standardError, "");
}

TEST(ManualPage, ExitStatusListsEveryErrorNumberOfTheReadme)
{
    std::set<std::string> documented = readmeErrorNumbers();
    ASSERT_FALSE(documented.empty()) << "no error table found in README.md";
    std::set<std::string> section = numbersIn(exitStatusSection());
    for (const std::string& number : documented)
        EXPECT_TRUE(section.count(number)) << "error " << number << " of README.md is missing from EXIT STATUS";
}

TEST(ManualPage, ExitStatusListsNoNumberThatTheReadmeLacks)
{
    std::set<std::string> documented = readmeErrorNumbers();
    std::set<std::string> tags = exitStatusTags(exitStatusSection());
    ASSERT_TRUE(tags.count("0")) << "no exit status list found in the manual page";
    tags.erase("0");  // the normal end, described above the README's table
    for (const std::string& number : tags)
        EXPECT_TRUE(documented.count(number)) << "exit status " << number << " is not in the table of README.md";
}
