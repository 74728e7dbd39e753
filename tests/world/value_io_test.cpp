/*
 * Checks how numbers are read from and written as line text, and how strings are scrambled.
 * ScrambleText adds a repeating key to the string in place and DescrambleText takes it off again.
 * ScramblesCleanly tells beforehand whether the result would stay on one line without a zero byte.
 */
#include <gtest/gtest.h>

#include <string>

#include "world/value_io.h"

namespace kelvo {
namespace {

// Leading blanks and one sign are accepted, and reading stops at the first character that is no
// digit. Without digits the result is 0, which is why "- 5" gives 0, and numbers outside the int
// range stop at its nearest limit.
TEST(ValueParse, IntegersFollowTheLineRules) {
    struct Case {
        const char* text;
        int value;
    };
    const Case cases[] = {
        {"42", 42},
        {"  -17", -17},
        {"+8", 8},
        {"12abc", 12},
        {"abc", 0},
        {"", 0},
        {"- 5", 0},
        {"\t 7\r", 7},
        {"99999999999", 2147483647},
        {"-99999999999", -2147483647 - 1},
        {"-2147483648", -2147483647 - 1},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseIntValue(c.text), c.value) << '"' << c.text << '"';
}

// Values wrap instead of stopping at a limit: 200 becomes 200 - 256 = -56, and 300 becomes 300 -
// 256 = 44.
TEST(ValueParse, SmallValuesKeepTheLowEightBitsSigned) {
    struct Case {
        const char* text;
        int value;
    };
    const Case cases[] = {{"127", 127}, {"128", -128}, {"200", -56}, {"255", -1}, {"256", 0}, {"-1", -1}, {"300", 44}};
    for (const Case& c : cases) EXPECT_EQ(ParseSmallValue(c.text), c.value) << c.text;
}

TEST(ValueParse, FloatsReadDecimalTextAndWriteSixDecimals) {
    EXPECT_FLOAT_EQ(ParseFloatValue("1.500000"), 1.5f);
    EXPECT_FLOAT_EQ(ParseFloatValue("  -2.5e2"), -250.0f);
    EXPECT_FLOAT_EQ(ParseFloatValue("3.25xyz"), 3.25f);
    EXPECT_EQ(ParseFloatValue("none"), 0.0f);
    EXPECT_EQ(FormatFloatValue(1.5f), "1.500000");
    // The value rounds to zero at six decimals, but its sign is still written.
    EXPECT_EQ(FormatFloatValue(-0.0000001f), "-0.000000");
    EXPECT_EQ(FormatFloatValue(10000.0f), "10000.000000");
    EXPECT_EQ(FormatIntValue(-7), "-7");
}

TEST(Scrambling, KeyPositionRestartsAfterNineCharacters) {
    // Ten equal characters: the first and the tenth use key position 0.
    std::string text(10, 'a');
    ScrambleText(text);
    EXPECT_EQ(text[0], text[9]);
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(static_cast<uint8_t>(text[k]), static_cast<uint8_t>('a' + TextKey[k])) << "position " << k;
    DescrambleText(text);
    EXPECT_EQ(text, std::string(10, 'a'));

    std::string empty;
    ScrambleText(empty);
    EXPECT_EQ(empty, "");
}

TEST(Scrambling, PrintableTextNeverScramblesToALineBreakOrZero) {
    std::string all;
    for (int c = 32; c < 256; ++c) all += static_cast<char>(c);
    all += '\t';
    // Every character at every key position.
    for (int shift = 0; shift < 9; ++shift) EXPECT_TRUE(ScramblesCleanly(std::string(shift, 'x') + all)) << shift;
    // The control characters that would break a line are caught.
    for (size_t k = 0; k < TextKey.size(); ++k) {
        const std::string prefix(k, 'x');
        for (int target : {0, 10, 13}) {
            // Solves plain + key = target modulo 256, so this character turns into a zero, line
            // feed or carriage return exactly at position k, where the prefix places it.
            const char plain = static_cast<char>(static_cast<uint8_t>(target - TextKey[k]));
            EXPECT_FALSE(ScramblesCleanly(prefix + plain)) << "position " << k << " target " << target;
        }
    }
}

}  // namespace
}  // namespace kelvo
