/*
 * Checks line wrapping and the blinking cursor of the text overlay. The wrapping tests pass in a
 * fixed-width measuring function, so expected breaks follow from character counts alone. The
 * cursor test instead depends on a global counter that carries over between calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "overlay/text_overlay.h"

namespace kelvo {
namespace {

// Every character 10 units wide: a 600-unit line holds 60 characters.
int TenPerChar(const std::string& text) {
    return static_cast<int>(text.size()) * 10;
}

struct WrapCase {
    const char* name;
    std::string text;
    // Widths in units, for the first line and for each later one: 40 and 30 cut ten unbroken
    // letters into 4, 3 and 3.
    int first;
    int next;
    std::vector<std::string> lines;
};

TEST(WrapText, BreaksOnTheLastBlankThatFits) {
    const WrapCase cases[] = {
        {"fits on one line", "> hello there", 600, 570, {"> hello there"}},
        {"exactly the width", std::string(60, 'a'), 600, 570, {std::string(60, 'a')}},
        {"blank just past the width", "aaaa bbbb", 40, 40, {"aaaa", "bbbb"}},
        {"break at the last blank", "aa bb cc dd", 80, 80, {"aa bb cc", "dd"}},
        {"following lines are narrower", "aaaa bbbb cccc", 90, 40, {"aaaa bbbb", "cccc"}},
        {"a run without blank is cut", "abcdefghij", 40, 30, {"abcd", "efg", "hij"}},
        {"empty text gives no line", "", 600, 570, {}},
    };
    for (const WrapCase& c : cases) {
        EXPECT_EQ(WrapText(c.text, c.first, c.next, TenPerChar), c.lines) << c.name;
    }
}

TEST(WrapText, LongestTypedLineStaysWithinTheLineTable) {
    // 246 characters without a blank, each as wide as a whole line: the line
    // table is never exceeded.
    const std::string text(246, 'w');
    // A width of 5 is less than one character's 10, so each line must still take one character or
    // wrapping could not advance.
    const auto lines = WrapText(text, 5, 5, TenPerChar);
    EXPECT_EQ(static_cast<int>(lines.size()), kInputScreenLinesMax);
    for (const std::string& line : lines) EXPECT_EQ(line.size(), 1u);
}

TEST(InputCursor, ShowsOnFourOfEveryElevenDrawings) {
    // The pattern below holds only when counting starts from 0.
    BlinkCount = 0;
    std::string pattern;
    // 22 calls span two cycles of 11, so the restart is covered too.
    for (int i = 0; i < 22; ++i) pattern += NextCursorVisible() ? '_' : '.';
    EXPECT_EQ(pattern,
              "____......."
              "____.......");
}

}  // namespace
}  // namespace kelvo
