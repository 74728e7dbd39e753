#include "runtime/program_options.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/config_writer.h"
#include "core/run_state.h"
#include "runtime/program.h"
#include "runtime/program_settings.h"

namespace kelvo {
namespace {

ProgramOptions Parse(std::vector<std::string_view> args) {
    return ParseProgramOptions(args);
}

TEST(ProgramOptions, OneOrTwoDashesAndValuesAsNextWordOrAfterEquals) {
    const ProgramOptions a = Parse({"-window-id", "0x2a00007", "--max-fps=24", "--no-music", "-sound", "--local-time"});
    EXPECT_TRUE(a.error.empty()) << a.error;
    ASSERT_TRUE(a.windowId);
    EXPECT_EQ(*a.windowId, 0x2a00007ul);
    EXPECT_EQ(a.frameCap, 24);
    EXPECT_EQ(a.music, false);
    EXPECT_EQ(a.sound, true);
    EXPECT_EQ(a.localTime, true);
    EXPECT_FALSE(a.root);

    const ProgramOptions b = Parse({"/s", "--root", "--size", "1024x768", "--island-time", "--max-fps", "0"});
    EXPECT_TRUE(b.error.empty()) << b.error;
    EXPECT_TRUE(b.root);
    EXPECT_EQ(b.width, 1024);
    EXPECT_EQ(b.height, 768);
    EXPECT_EQ(b.localTime, false);
    EXPECT_EQ(b.frameCap, 0);  // 0 is "no cap", not "unset"
    EXPECT_FALSE(b.music);     // unset: the settings decide

    // The last of two contradicting options wins.
    EXPECT_EQ(Parse({"--music", "--no-music"}).music, false);
    EXPECT_TRUE(Parse({"-h"}).help);
    EXPECT_TRUE(Parse({"--version"}).version);
}

TEST(ProgramOptions, MalformedValuesAreErrorsUnknownOptionsAreOnlyIgnored) {
    const std::vector<std::vector<std::string_view>> errors = {
        {"--window-id"},                  // no value
        {"--window-id", "abc"},           // not a number
        {"--window-id", "0"},             // no window is 0
        {"--window-id", "0x"},            // a prefix alone
        {"--window-id", "12 "},           // trailing text
        {"--max-fps", "-5"},              // no sign
        {"--max-fps", "1001"},            // out of range
        {"--size", "1280"},               // no height
        {"--size", "10x10"},              // too small to draw the overlay
        {"--root=yes"},                   // a switch takes no value
        {"--root", "--window-id", "42"},  // two targets
    };
    for (const auto& args : errors) {
        SCOPED_TRACE(args.front());
        EXPECT_FALSE(Parse(args).error.empty());
    }
    const ProgramOptions unknown = Parse({"--fullscreen", "-geometry", "--root"});
    EXPECT_TRUE(unknown.error.empty());
    EXPECT_EQ(unknown.ignored, (std::vector<std::string>{"--fullscreen", "-geometry"}));
    EXPECT_TRUE(unknown.root);
}

// The classic words count anywhere in the command line; an option (or the
// values the screen-saver settings pass) must never switch one on.
TEST(ProgramOptions, NoOptionContainsAClassicWord) {
    for (std::string_view name : ProgramOptionNames()) {
        SCOPED_TRACE(name);
        for (const char* word : {"debug", "/s", "data"}) {
            EXPECT_EQ(("--" + std::string(name)).find(word), std::string::npos);
            EXPECT_EQ(("-" + std::string(name)).find(word), std::string::npos);
        }
    }
    std::string everyOption;
    for (std::string_view name : ProgramOptionNames()) everyOption += "--" + std::string(name) + " 0x1f 30 1280x720 ";
    TheSession.Run = RunState{};
    ReadCommandLine(everyOption);
    EXPECT_FALSE(DebugMode);
    EXPECT_EQ(RunMode, RM_INTERACTIVE);
    EXPECT_TRUE(UseBank);
}

TEST(ProgramOptions, UsageListsEveryOptionWithAHelpLine) {
    const std::string usage = ProgramUsage();
    for (std::string_view name : ProgramOptionNames()) {
        if (name.size() == 1) continue;  // -h, the short form of --help
        EXPECT_NE(usage.find("--" + std::string(name)), std::string::npos) << name;
    }
}

struct TargetCase {
    std::vector<std::string_view> args;
    const char* environment;  // XSCREENSAVER_WINDOW
    DrawTarget target;
    unsigned long window;
    bool warned;
};

TEST(ProgramOptions, DrawTargetPrefersTheGivenWindowThenTheDaemonsThenTheRoot) {
    const TargetCase cases[] = {
        {{}, nullptr, DrawTarget::OwnWindow, 0, false},
        {{"--root"}, nullptr, DrawTarget::RootWindow, 0, false},
        {{"--root"}, "0x600003", DrawTarget::GivenWindow, 0x600003, false},  // the daemon's window under --root
        {{}, "6291459", DrawTarget::GivenWindow, 6291459, false},
        {{"--window-id", "77"}, "0x600003", DrawTarget::GivenWindow, 77, false},
        {{"--root"}, "garbage", DrawTarget::RootWindow, 0, true},
        {{}, "", DrawTarget::OwnWindow, 0, false},
    };
    for (const TargetCase& c : cases) {
        SCOPED_TRACE(c.environment ? c.environment : "(unset)");
        const TargetChoice choice = ChooseDrawTarget(Parse(c.args), c.environment);
        EXPECT_EQ(choice.target, c.target);
        if (c.target == DrawTarget::GivenWindow) EXPECT_EQ(choice.window, c.window);
        EXPECT_EQ(!choice.warning.empty(), c.warned);
    }
}

TEST(ProgramOptions, OptionsWinOverTheSettingsAndAHackIsQuietAndCapped) {
    Settings settings = DefaultSettings();  // music and sound on, 1280 x 720
    ApplyOptions(Parse({}), /*hack=*/false, settings);
    EXPECT_TRUE(settings.Music);
    EXPECT_TRUE(settings.Sfx);

    settings = DefaultSettings();
    ApplyOptions(Parse({}), /*hack=*/true, settings);
    EXPECT_FALSE(settings.Music);
    EXPECT_FALSE(settings.Sfx);

    settings = DefaultSettings();
    ApplyOptions(Parse({"--music", "--local-time", "--size", "800x600"}), /*hack=*/true, settings);
    EXPECT_TRUE(settings.Music);
    EXPECT_FALSE(settings.Sfx);
    EXPECT_TRUE(settings.LocalTime);
    EXPECT_EQ(settings.Width, 800);
    EXPECT_EQ(settings.Height, 600);

    settings.LocalTime = true;  // "LOCALTIME" in the file, --island-time on the line
    ApplyOptions(Parse({"--island-time"}), false, settings);
    EXPECT_FALSE(settings.LocalTime);

    struct CapCase {
        std::optional<int> option;
        int configured;
        bool hack;
        int cap;
    };
    const CapCase caps[] = {
        {std::nullopt, 0, false, 0},  // the windowed program: as fast as the display takes
        {std::nullopt, 0, true, kScreenSaverFrameCap},
        {std::nullopt, 50, true, 50},
        {std::nullopt, 50, false, 50},
        {0, 50, true, 0},  // the option turns the cap off
        {12, 50, false, 12},
    };
    for (const CapCase& c : caps) EXPECT_EQ(ChooseFrameCap(c.option, c.configured, c.hack), c.cap);
}

}  // namespace
}  // namespace kelvo
