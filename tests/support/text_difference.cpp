/*
 * Turns two texts into lists of lines and reports the first place where the lists part, and also
 * prints the tail of a text and forms test names. Both kinds of report cut the text with linesOf
 * and pass each line through visible, so line numbers and escapes agree between them. Lines keep
 * their line feeds, so a missing last line feed counts as a difference.
 */
#include "support/text_difference.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace {

constexpr size_t contextLines = 3;

// The lines of a text, each with its line feed; a last line without one is a
// line as well.
std::vector<std::string> linesOf(const std::string& text)
{
    // "a\nb" gives "a\n" and "b", "a\n" gives one line, and an empty text gives none. Joining the
    // lines gives back the text.
    std::vector<std::string> lines;
    size_t from = 0;
    while (from < text.size()) {
        size_t end = text.find('\n', from);
        end = end == std::string::npos ? text.size() : end + 1;
        lines.push_back(text.substr(from, end - from));
        from = end;
    }
    return lines;
}

// Control bytes shown as escapes, so that a missing carriage return shows.
std::string visible(const std::string& line)
{
    std::string shown;
    for (unsigned char c : line) {
        if (c == '\r') {
            shown += "\\r";
        } else if (c == '\n') {
            // The line feed is escaped too, so the caller adds its own to end the row.
            shown += "\\n";
        } else if (c < 32 || c == 127) {
            // Two digits from the high and low half: byte 27 becomes \x1B. Bytes from 128 up pass
            // unchanged.
            const char* hex = "0123456789ABCDEF";
            shown += std::string("\\x") + hex[c >> 4] + hex[c & 15];
        } else {
            shown += static_cast<char>(c);
        }
    }
    return shown;
}

void showAround(std::string& message, const char* title, const std::vector<std::string>& lines, size_t at)
{
    message += std::string(title) + ":\n";
    size_t first = at > contextLines ? at - contextLines : 0;
    size_t last = std::min(lines.size(), at + contextLines + 1);
    for (size_t i = first; i < last; i++)
        message += (i == at ? "> " : "  ") + std::to_string(i + 1) + ": " + visible(lines[i]) + "\n";
    if (at >= lines.size()) message += "> " + std::to_string(at + 1) + ": (the text has ended)\n";
}

}  // namespace

::testing::AssertionResult sameLines(const std::string& expected, const std::string& actual)
{
    if (expected == actual) return ::testing::AssertionSuccess();
    std::vector<std::string> want = linesOf(expected);
    std::vector<std::string> got = linesOf(actual);
    // The loop stops at the end of the shorter list at the latest; at then equals its size, and
    // showAround marks that text as ended.
    size_t at = 0;
    while (at < want.size() && at < got.size() && want[at] == got[at]) at++;
    std::string message = "the texts differ first in line " + std::to_string(at + 1) + " (expected " +
                          std::to_string(want.size()) + " lines, got " + std::to_string(got.size()) + ")\n";
    showAround(message, "expected", want, at);
    showAround(message, "actual", got, at);
    return ::testing::AssertionFailure() << message;
}

std::string lastLines(const std::string& text, size_t count)
{
    std::vector<std::string> lines = linesOf(text);
    std::string shown;
    for (size_t i = lines.size() > count ? lines.size() - count : 0; i < lines.size(); i++)
        shown += "  " + std::to_string(i + 1) + ": " + visible(lines[i]) + "\n";
    return shown;
}

std::string testNameOf(const std::string& text)
{
    std::string name;
    bool wordStart = true;
    // The unsigned type matters: isalnum and toupper are undefined for negative values other than
    // EOF.
    for (unsigned char c : text) {
        if (!std::isalnum(c)) {
            wordStart = true;
            continue;
        }
        name += static_cast<char>(wordStart ? std::toupper(c) : c);
        wordStart = false;
    }
    return name;
}
