/*
 * Checks the conversion of UTF-8 text to one-byte Latin-1 characters, where malformed input and
 * characters above 255 vanish without an error.
 */
#include "host/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace kelvo::win {
namespace {

struct Utf8Case {
    const char* what;
    const char* text;
    std::string latin1;
};

// C3 A9 decodes to 3 * 64 + 0x29 = 0xE9. A broken sequence must not swallow the ASCII letter after
// it. Literals are split before "b" and "c" because those are hex digits and would otherwise
// extend the \x escape.
TEST(Utf8ToLatin1, KeepsOneByteCharactersAndDropsTheRest) {
    const Utf8Case cases[] = {
        {"plain ASCII", "hello there", "hello there"},
        {"Latin-1 letters", "\xC3\xA9t\xC3\xA9 \xC3\xBF", "\xE9t\xE9 \xFF"},
        {"above 255 dropped",
         "a\xE2\x82\xAC"
         "b\xF0\x9F\x98\x80"
         "c",
         "abc"},
        {"overlong NUL dropped",
         "a\xC0\x80"
         "b",
         "ab"},
        {"overlong slash dropped",
         "a\xC0\xAF"
         "b",
         "ab"},
        {"stray continuation dropped",
         "a\x80\xBF"
         "b",
         "ab"},
        {"sequence cut short at the end", "ab\xC3", "ab"},
        {"sequence cut short by ASCII",
         "a\xE2\x82"
         "b",
         "ab"},
        {"invalid lead byte",
         "a\xFF"
         "b",
         "ab"},
        {"empty", "", ""},
    };
    for (const Utf8Case& c : cases) EXPECT_EQ(Utf8ToLatin1(c.text), c.latin1) << c.what;
    // Null is accepted and treated like empty text.
    EXPECT_EQ(Utf8ToLatin1(nullptr), "");
}

}  // namespace
}  // namespace kelvo::win
