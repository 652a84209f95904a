// Assigning to a short text: the first bytes of the source up to the
// capacity given, which is taken as the text's own where it is larger and as
// none where it is negative.

#include "textio/short_text.h"

#include <gtest/gtest.h>

#include <string>

#include "support/short_text_string.h"

namespace TEST_FILE {

namespace {

TEST(AssignShortText, TakesTheSourceUpToTheCapacityBoundedByTheTextsOwn)
{
    struct Case {
        int capacity;
        const char* source;
        const char* stored;
    };
    const Case cases[] = {
        {20, "Smith", "Smith"},
        {3, "Smith", "Smi"},
        {20, "Abcdefghijklmnopqrstuvwxyz", "Abcdefghijklmnopqrst"},
        {255, "Abcdefghijklmnopqrstuvwxyz", "Abcdefghijklmnopqrst"},  // above the text's own 20
        {0, "Smith", ""},
        {-1, "Smith", ""},
    };
    for (const Case& c : cases) {
        ShortText<20> text;
        text.length = 7;
        std::string source = c.source;
        assignShortText(c.capacity,
                        ByteView{reinterpret_cast<const std::uint8_t*>(source.data()), static_cast<int>(source.size())},
                        text);
        EXPECT_EQ(textOf(text), c.stored) << c.capacity << " " << c.source;
    }
}

}  // namespace

}  // namespace TEST_FILE
