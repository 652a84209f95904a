// The example in examples/ runs as its expected files say: the console text
// and the output file, byte for byte.

#include <gtest/gtest.h>
#include <string>

#include "support/example_file_run.h"

namespace TEST_FILE {

namespace {

// The last listing of the example, checked by hand: byte order of the first
// 20 bytes (a quote before capitals, McDonald before Mcdonald), the three
// Joneses in order of arrival (the last one typed as jones), the long name
// cut, 2.675 written as 2.67 and the exact half 3.125 as 3.12.
const std::string lastListing =
    "Current contents of array: \r\n"
    "'t Hooft 24 3.45\r\n"
    "Adams 22 2.80\r\n"
    "Baker 21 3.12\r\n"
    "Featherstonehaugh-Ch 25 3.05\r\n"
    "Jones 19 3.25\r\n"
    "Jones 21 3.90\r\n"
    "Jones 18 2.50\r\n"
    "McDonald 20 4.00\r\n"
    "Mcdonald 23 3.10\r\n"
    "Nguyen 24 3.75\r\n"
    "Smith 20 3.50\r\n"
    "Zimmer 20 2.67\r\n"
    "\r\n";

bool endsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

TEST(ExampleFile, GivesTheConsoleTextAndTheOutputFileKeptBesideIt) { expectExampleRun(); }

TEST(ExampleFile, TheExpectedFilesEndInTheListingCheckedByHand)
{
    EXPECT_TRUE(endsWith(readFile(exampleFolder + "students.out"), lastListing));
    EXPECT_TRUE(endsWith(readFile(exampleFolder + "students.console"), lastListing + "END OF PROGRAM\r\n"));
}

}  // namespace TEST_FILE
