#pragma once
// Comparing two long texts (a console, an output file) line by line: a
// failure shows the first line that differs, with its number and a few lines
// of context from both texts, instead of both whole texts.

#include <gtest/gtest.h>
#include <string>

::testing::AssertionResult sameLines(const std::string& expected, const std::string& actual);

// The last lines of a text, with their numbers: for a message about how a
// long text ends.
std::string lastLines(const std::string& text, size_t count = 8);

// A readable test name made of the letters and digits of a text: "age that
// is not a number" gives AgeThatIsNotANumber.
std::string testNameOf(const std::string& text);
