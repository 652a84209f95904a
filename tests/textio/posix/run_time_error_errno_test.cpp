// The errno values of each row of the table of run-time errors
// (doc/data/run-time-errors.tsv) are those that the POSIX layer and the
// streams' mapping turn into its number, and no other errno that the layer
// maps by name leads to it.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <string>

#include "platform/posix/error_numbers.h"
#include "support/run_time_error_table.h"
#include "textio/map_system_error.h"
#include "textio/run_time_errors.h"

namespace TEST_FILE {

TEST(RunTimeErrorTable, TheErrnoValuesOfARowAreThoseThatLeadToIt)
{
    // Every errno this system has, by its name.
    std::map<std::string, int> errnoByName;
    for (int value = 1; value < 4096; value++)
        if (const char* name = strerrorname_np(value)) errnoByName.emplace(name, value);
    ASSERT_TRUE(errnoByName.count("ENOENT") == 1);

    std::map<std::string, int> listedIn;
    for (const RunTimeErrorRow& row : runTimeErrorTable())
        for (const std::string& name : row.errnoNames) {
            listedIn[name] = row.number;
            auto value = errnoByName.find(name);
            ASSERT_NE(value, errnoByName.end()) << name << " in row " << row.number << " is no errno of this system";
            EXPECT_EQ(mapSystemError(errorNumberFromErrno(value->second)), row.number) << name;
        }
    // An errno the layer maps by name to a number of its own is listed in
    // that number's row; the others become a general failure (162), which
    // lists EIO alone.
    for (const auto& [name, value] : errnoByName) {
        std::uint16_t number = mapSystemError(errorNumberFromErrno(value));
        if (number == generalFailureError && value != EIO) continue;
        auto listed = listedIn.find(name);
        EXPECT_TRUE(listed != listedIn.end() && listed->second == number)
            << name << " leads to " << number << ", and the table's row " << number << " does not list it";
    }
}

}  // namespace TEST_FILE
