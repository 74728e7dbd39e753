/*
 * Checks that string lookup by id copies text into a caller's buffer, cuts it to the given size
 * and returns the length copied.
 */
#include "host/string_resources.h"

#include <gtest/gtest.h>

#include <string>

namespace kelvo::win {
namespace {

struct ResourceCase {
    int id;
    int size;
    int length;
    const char* text;
};

TEST(LoadString, CopiesTheTableEntryCutToTheBuffer) {
    const ResourceCase cases[] = {
        {IDS_TITLE, 100, 5, "Kelvo"},
        {IDS_CLASS, 100, 5, "KELVO"},
        {IDS_TITLE, 6, 5, "Kelvo"},  // exactly fits with its terminator
        {IDS_TITLE, 4, 3, "Kel"},    // cut to size - 1
        {IDS_CLASS, 1, 0, ""},
        {104, 100, 0, ""},  // unknown ids give 0 and an empty buffer
        {0, 100, 0, ""},
    };
    for (const ResourceCase& c : cases) {
        char buffer[100];
        // Filling with 'x' exposes a missing terminator: with size 4, "Kel" must be followed by a
        // NUL or the comparison picks up extra letters.
        std::fill(std::begin(buffer), std::end(buffer), 'x');
        EXPECT_EQ(LoadString(c.id, buffer, c.size), c.length) << c.id << " size " << c.size;
        EXPECT_EQ(std::string(buffer), c.text) << c.id << " size " << c.size;
    }
}

// With size 0 there is no room even for a terminator, so nothing may be written, unlike size 1,
// which yields an empty string.
TEST(LoadString, LeavesNoBufferTouchedWhenSizeIsZero) {
    char buffer[4] = {'x', 'x', 'x', '\0'};
    EXPECT_EQ(LoadString(IDS_TITLE, buffer, 0), 0);
    EXPECT_STREQ(buffer, "xxx");
}

}  // namespace
}  // namespace kelvo::win
