// The student table: byte order of names, and the ordering pass that puts
// each new record after every record that does not order after it.

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "app/student_table.h"
#include "support/short_text_string.h"

namespace TEST_FILE {

namespace {

// Hands over the bytes as unsigned, with the length taken from the string, so no terminating zero
// is relied on.
ByteView view(const std::string& s)
{
    return {reinterpret_cast<const std::uint8_t*>(s.data()), static_cast<int>(s.size())};
}

struct CompareCase {
    std::string left, right;
    // Only the expected sign, -1, 0 or 1; exact differences are checked after the loop.
    int sign;
};

TEST(CompareShortText, IsPlainUnsignedByteOrder)
{
    const CompareCase cases[] = {
        {"Smith", "Smith", 0}, {"", "", 0},     {"", "A", -1},  {"Mc", "McDonald", -1}, {"McDonald", "Mcdonald", -1},
        {"Zed", "abe", -1},    {" x", "A", -1}, {"9", "A", -1}, {"\xe9", "z", 1},       {"\xff", "\x7f", 1},
        {"abc", "abd", -1},    {"b", "abc", 1},
    };
    for (const CompareCase& c : cases) {
        int result = compareShortText(view(c.left), view(c.right));
        // Reduces a result of any size to its sign: -158 gives 0 - 1 = -1.
        EXPECT_EQ((result > 0) - (result < 0), c.sign) << '"' << c.left << "\" vs \"" << c.right << '"';
    }
    // Expects 97 - 255 = -158; a comparison of signed bytes would give 97 - (-1) = 98 and the
    // opposite order.
    EXPECT_EQ(compareShortText(view("a"), view("\xff")), 'a' - 255) << "the difference of the first unequal bytes";
    // All bytes of the shorter name match, so the lengths decide: 3 - 1 = 2.
    EXPECT_EQ(compareShortText(view("abc"), view("a")), 2) << "the difference of the lengths";
}

struct Arrival {
    std::string name;
    std::int16_t age;
};

struct OrderingCase {
    const char* what;
    std::vector<Arrival> arrivals;
    std::vector<std::int16_t> agesInSlotOrder;  // ages tell the records apart
};

class OrderingPass : public ::testing::TestWithParam<OrderingCase> {};

TEST_P(OrderingPass, PutsEachNewRecordInItsPlace)
{
    // The GPA tells a record's fields apart too: an eighth of its age, exact
    // in a double and in any wider precision a comparison may use (i386
    // compares doubles on the x87 unit, at 64 bits).
    static StudentTable table;
    // The static table is shared by all cases of this test, so each starts again at slot 1 and
    // overwrites what an earlier case left.
    table.fillIndex = 1;
    for (const Arrival& a : GetParam().arrivals) {
        storeRecord(table, view(a.name), a.age, a.age / 8.0);
        // The pass must run while fillIndex still names the new record. Moving the index on
        // afterwards leaves it one past the last record, which the loop below uses as its end.
        orderingPass(table);
        table.fillIndex++;
    }
    std::vector<std::int16_t> ages;
    for (int i = 1; i < table.fillIndex; i++) {
        ages.push_back(table.slot(i).age);
        EXPECT_EQ(table.slot(i).gpa, table.slot(i).age / 8.0) << "fields move together";
    }
    EXPECT_EQ(ages, GetParam().agesInSlotOrder) << GetParam().what;
}

// In the last case Jones arrives third and goes before Smith but after Adams, hence ages 1, 3, 2.
// The two long names differ only after byte 20, so they count as equal and stay in arrival order.
const OrderingCase orderingCases[] = {
    {"first record stays in slot 1", {{"Smith", 1}}, {1}},
    {"a last name stays last", {{"Adams", 1}, {"Jones", 2}, {"Smith", 3}}, {1, 2, 3}},
    {"a first name goes to slot 1", {{"Jones", 1}, {"Smith", 2}, {"Adams", 3}}, {3, 1, 2}},
    {"equal names keep arrival order",
     {{"Smith", 1}, {"Adams", 2}, {"Smith", 3}, {"Smith", 4}, {"Zed", 5}},
     {2, 1, 3, 4, 5}},
    {"capital D before small d", {{"Mcdonald", 1}, {"McDonald", 2}}, {2, 1}},
    {"empty names first, in arrival order", {{"Jones", 1}, {"", 2}, {"", 3}}, {2, 3, 1}},
    {"blank and digit before letters", {{"Adams", 1}, {"9lives", 2}, {" Blank", 3}}, {3, 2, 1}},
    {"names equal in 20 bytes keep arrival order",
     {{"Abcdefghijklmnopqrst-second", 1}, {"Abcdefghijklmnopqrst-first", 2}},
     {1, 2}},
    {"a new record in the middle", {{"Adams", 1}, {"Smith", 2}, {"Jones", 3}}, {1, 3, 2}},
};

INSTANTIATE_TEST_SUITE_P(Table, OrderingPass, ::testing::ValuesIn(orderingCases));

TEST(StoreRecord, KeepsTheFirst20BytesOfTheName)
{
    static StudentTable table;
    // Slots 1 and 2 are never filled here: fillIndex alone decides where the record goes.
    table.fillIndex = 3;
    // The name has 33 bytes, so the cut falls inside the word "longer".
    storeRecord(table, view("A name that is longer than twenty"), -25536, 2.5);
    const StudentRecord& r = table.slot(3);
    EXPECT_EQ(textOf(r.lastName), "A name that is longe");
    EXPECT_EQ(r.age, -25536);
    EXPECT_EQ(r.gpa, 2.5);
}

TEST(StoreRecord, FillsTheLastSlot)
{
    static StudentTable table;
    table.fillIndex = studentTableCapacity;
    storeRecord(table, view("Last"), 100, 1.0);
    // Slot numbers start at 1 but array indexes at 0, so the last slot is found at capacity - 1.
    EXPECT_EQ(table.slots[studentTableCapacity - 1].age, 100);
}

}  // namespace

}  // namespace TEST_FILE
