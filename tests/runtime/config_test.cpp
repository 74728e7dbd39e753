/*
 * Checks how configuration text turns into Settings and back. Most tests hand a string to
 * ParseText, which runs ParseConfig on it in memory, and compare whole Settings by the text
 * ConfigText writes for them. The last two go through ReadConfig instead: they bind the headless
 * engine, write config.ini into a scratch folder and look at the globals ReadConfig fills, such as
 * ScreenW and Config.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/config.h"
#include "core/config_writer.h"
#include "core/run_state.h"
#include "engine_fixture.h"
#include "platform/config_reading.h"
#include "scratch_dir.h"

namespace kelvo {
namespace {

// The stream reads straight from the string's own buffer, so the text must outlive it. It is
// opened for reading, so the cast never leads to a write.
Settings ParseText(const std::string& text) {
    std::FILE* f = fmemopen(const_cast<char*>(text.data()), text.size(), "rb");
    // fmemopen may refuse a buffer of size 0, so empty text is read from an empty temporary file.
    if (text.empty()) f = std::tmpfile();
    Settings s = ParseConfig(f);
    std::fclose(f);
    return s;
}

struct NumberCase {
    const char* text;
    int width;
};

TEST(Config, NumberValues) {
    // The key must start the line, in any case, with a blank after it: "VW =800" counts, "VW=800"
    // does not. Digits are read up to the first other character, so "64abc" gives 64 and "x800"
    // gives 0. A minus sign is passed over, and a number too long to hold ends up as 999999999.
    const NumberCase cases[] = {
        {"VW = 800\r\n", 800},
        {"VW =800\r\n", 800},
        {"VW = x800\r\n", 0},
        {"VW=800\r\n", 0},
        {"vw = 1024\r\n", 1024},
        {"VW = 64abc\r\n", 64},
        {"VW =\r\n", 0},
        {"VW = -5\r\n", 5},
        {"VW = 800", 800},
        {"  VW = 800\r\n", 0},
        {"VW = 99999999999999\r\n", 999999999},
    };
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseText(c.text).Width, c.width);
    }
}

TEST(Config, FlagsArePrefixesInAnyCase) {
    const Settings s = ParseText("windowed\r\nSFXVOLUME\r\nFogging\r\nMUSIC");
    EXPECT_TRUE(s.Windowed);
    EXPECT_TRUE(s.Sfx);  // "SFXVOLUME" starts with "SFX"
    EXPECT_TRUE(s.Fogging);
    EXPECT_TRUE(s.Music);  // the last line has no line end
    EXPECT_FALSE(s.Overlay);
    EXPECT_FALSE(s.Triple);
}

TEST(Config, EverythingStartsAtZero) {
    const Settings s = ParseText("nothing here\r\n\r\n");
    // A plain Settings is all zero and off, unlike DefaultSettings with its 1280 x 720 window.
    const Settings zero;
    EXPECT_EQ(ConfigText(s), ConfigText(zero));
    EXPECT_EQ(s.Width, 0);
    EXPECT_FALSE(s.Windowed);
}

TEST(Config, LongLinesAreCutAtTheBuffer) {
    // 254 characters of a line are seen; the rest is read as a line of its own.
    std::string text(254, 'x');
    // The 254 x characters fill the first piece, so WINDOWED opens the next one and counts as a
    // flag.
    text += "WINDOWED\r\n";
    EXPECT_TRUE(ParseText(text).Windowed);
    // With one x fewer the W still fits into the first piece. The next one starts with "INDOWED",
    // which is no flag.
    std::string text2(253, 'x');
    text2 += "WINDOWED\r\n";
    EXPECT_FALSE(ParseText(text2).Windowed);
}

TEST(Config, WrittenDefaultsReadBack) {
    const Settings d = DefaultSettings();
    const Settings back = ParseText(ConfigText(d));
    EXPECT_EQ(ConfigText(back), ConfigText(d));
    EXPECT_EQ(back.Width, 1280);
    EXPECT_EQ(back.Height, 720);
    EXPECT_TRUE(back.Windowed);
    EXPECT_TRUE(back.Music);
    EXPECT_TRUE(back.Sfx);
    EXPECT_NE(ConfigText(d).find("VW = 1280\r\n"), std::string::npos);
}

TEST(Config, FrameCapAndTimeZoneSettingsReadBack) {
    // Absent, both keep the defaults: no cap of its own, the Pacific zone.
    const Settings plain = ParseText("VW = 800\r\n");
    EXPECT_EQ(plain.FrameCap, 0);
    EXPECT_FALSE(plain.LocalTime);
    // A cap of 0 is left out of the written text, so reading it back gives 0 again.
    EXPECT_EQ(ConfigText(DefaultSettings()).find("FPS"), std::string::npos);

    const Settings read = ParseText("fps = 24\r\nLocalTime\r\n");
    EXPECT_EQ(read.FrameCap, 24);
    EXPECT_TRUE(read.LocalTime);
    const Settings back = ParseText(ConfigText(read));
    EXPECT_EQ(back.FrameCap, 24);
    EXPECT_TRUE(back.LocalTime);
}

TEST(Config, RandomBytesNeverCrash) {
    std::string bytes;
    // The fixed seed gives the same bytes on each run, so a failure can be repeated. The byte
    // comes from bit 16 upwards because the low bits of such a generator repeat after few steps.
    unsigned state = 12345;
    for (int i = 0; i < 20000; ++i) {
        state = state * 1103515245u + 12345u;
        bytes += static_cast<char>(state >> 16);
    }
    const Settings s = ParseText(bytes);
    EXPECT_GE(s.Width, 0);
}

TEST(Config, ReadConfigAppliesScreenSizeAndReportsAMissingFile) {
    test::BindHeadlessEngine();
    test::ScratchDir dir;
    // This has to come before the first Write, while the folder has no config.ini yet.
    EXPECT_FALSE(ReadConfig());
    dir.Write("config.ini", "VW = 1024\r\nVH = 600\r\nWINDOWED\r\n");
    ASSERT_TRUE(ReadConfig());
    EXPECT_EQ(ScreenW, 1024);
    EXPECT_EQ(ScreenH, 600);
    EXPECT_TRUE(Config.Windowed);
    EXPECT_EQ(MenuLineHeight, 24);
    EXPECT_EQ(SpeechLineHeight, 20);
    dir.Write("config.ini", "WINDOWED\r\n");
    ASSERT_TRUE(ReadConfig());
    EXPECT_EQ(ScreenW, 0);  // no size: the first engine start fails and falls back to 640 x 480
}

// A size no screen can show (a minus sign is skipped, a huge number stays at
// the largest readable one) falls back to 640 x 480 before any window exists.
TEST(Config, ASizeNoScreenCanShowFallsBackTo640x480) {
    test::BindHeadlessEngine();
    test::ScratchDir dir;
    struct Case {
        const char* text;
        int width, height;
    };
    // The rows mark the limits: 16384 wide and 64 high still pass, 16385 or 63 do not. One bad or
    // absent value replaces both, so a lone width of 800 gives 640 x 480, while the test above
    // shows that a file with no size at all leaves ScreenW at 0.
    const Case cases[] = {
        {"VW = -5\r\nVH = 99999999999\r\n", 640, 480}, {"VW = 1920\r\nVH = 1080\r\n", 1920, 1080},
        {"VW = 16384\r\nVH = 64\r\n", 16384, 64},      {"VW = 16385\r\nVH = 600\r\n", 640, 480},
        {"VW = 800\r\nVH = 63\r\n", 640, 480},         {"VW = 800\r\n", 640, 480},
    };
    for (const Case& c : cases) {
        dir.Write("config.ini", c.text);
        ASSERT_TRUE(ReadConfig());
        EXPECT_EQ(ScreenW, c.width) << c.text;
        EXPECT_EQ(ScreenH, c.height) << c.text;
    }
}

}  // namespace
}  // namespace kelvo
