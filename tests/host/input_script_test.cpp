/*
 * Checks that the text of an input script becomes timed window messages, and that the automation
 * settings are read from the environment. The parser cases pass a script and a client size to
 * ParseInputScript and compare the events, or for a bad script the line and wording of the error.
 * Further cases look at what an event carries besides its message: the file of a shot, and the
 * nextPass mark that holds it back until the next pass. The ReadAutomation cases need their
 * variables and script file in place before the call.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "env_guard.h"
#include "host/automation.h"
#include "host/virtual_keys.h"
#include "support/scratch_dir.h"

namespace kelvo::win {
namespace {

using namespace std::string_literals;

// One event as a test expects it. Keys, characters and other messages leave x and y at -1, and
// ExpectEvents does not look at them there.
struct Expected {
    unsigned at;
    unsigned message;
    WPARAM wParam;  // key code or character; unused for pointer messages
    int x = -1;     // pointer messages only
    int y = -1;
};

// Relies on the mouse messages being numbered in one run, as in Windows, from the move through the
// left, right and middle buttons.
bool IsPointer(unsigned message) {
    return message >= WM_MOUSEMOVE && message <= WM_MBUTTONUP;
}

void ExpectEvents(const std::vector<InputEvent>& events, const std::vector<Expected>& expected,
                  const std::string& script) {
    // A failed ASSERT leaves only this helper, which keeps the loop from indexing past the shorter
    // list; the caller goes on with its next script.
    ASSERT_EQ(events.size(), expected.size()) << script;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const InputEvent& e = events[i];
        SCOPED_TRACE(script + " / event " + std::to_string(i));
        EXPECT_EQ(e.atMs, expected[i].at);
        EXPECT_EQ(e.msg.message, expected[i].message);
        if (IsPointer(e.msg.message)) {
            // A pointer message packs its position into lParam, x in the low word and y in the
            // high word.
            EXPECT_EQ(LoWord(e.msg.lParam), expected[i].x);
            EXPECT_EQ(HiWord(e.msg.lParam), expected[i].y);
        } else {
            EXPECT_EQ(e.msg.wParam, expected[i].wParam);
        }
    }
}

struct GoodCase {
    const char* script;
    std::vector<Expected> events;
};

TEST(ParseInputScript, TurnsEachLineIntoItsMessages) {
    // A press is preceded by a move to its point. A release without coordinates takes the last
    // point, so "2900 rup" comes at 100, 100, while "lup 7 8" names its own point and adds no
    // move.
    const GoodCase cases[] = {
        {"1000 key F1", {{1000, WM_KEYDOWN, VK_F1}, {1000, WM_KEYUP, VK_F1}}},
        {"1000 keydown LEFT\n1200 keyup LEFT", {{1000, WM_KEYDOWN, VK_LEFT}, {1200, WM_KEYUP, VK_LEFT}}},
        {"2000 text hi there",
         {{2000, WM_CHAR, 'h'},
          {2000, WM_CHAR, 'i'},
          {2000, WM_CHAR, ' '},
          {2000, WM_CHAR, 't'},
          {2000, WM_CHAR, 'h'},
          {2000, WM_CHAR, 'e'},
          {2000, WM_CHAR, 'r'},
          {2000, WM_CHAR, 'e'}}},
        // Everything after the blank that ends "text" counts, blanks included.
        {"5 text  x ", {{5, WM_CHAR, ' '}, {5, WM_CHAR, 'x'}, {5, WM_CHAR, ' '}}},
        // UTF-8: Latin-1 characters arrive as one byte, others are dropped.
        {"5 text caf\xC3\xA9\xE2\x82\xAC!",
         {{5, WM_CHAR, 'c'}, {5, WM_CHAR, 'a'}, {5, WM_CHAR, 'f'}, {5, WM_CHAR, 0xE9}, {5, WM_CHAR, '!'}}},
        {"2500 move 320 240", {{2500, WM_MOUSEMOVE, 0, 320, 240}}},
        {"2600 click 320 240",
         {{2600, WM_MOUSEMOVE, 0, 320, 240}, {2600, WM_LBUTTONDOWN, 0, 320, 240}, {2600, WM_LBUTTONUP, 0, 320, 240}}},
        {"2600 rclick 10 20",
         {{2600, WM_MOUSEMOVE, 0, 10, 20}, {2600, WM_RBUTTONDOWN, 0, 10, 20}, {2600, WM_RBUTTONUP, 0, 10, 20}}},
        {"2700 dblclick 639 479",
         {{2700, WM_MOUSEMOVE, 0, 639, 479},
          {2700, WM_LBUTTONDOWN, 0, 639, 479},
          {2700, WM_LBUTTONUP, 0, 639, 479},
          {2700, WM_LBUTTONDBLCLK, 0, 639, 479},
          {2700, WM_LBUTTONUP, 0, 639, 479}}},
        {"2800 rdown 100 100\n2900 rup",
         {{2800, WM_MOUSEMOVE, 0, 100, 100}, {2800, WM_RBUTTONDOWN, 0, 100, 100}, {2900, WM_RBUTTONUP, 0, 100, 100}}},
        {"1 ldown 5 6\n2 lup 7 8",
         {{1, WM_MOUSEMOVE, 0, 5, 6}, {1, WM_LBUTTONDOWN, 0, 5, 6}, {2, WM_LBUTTONUP, 0, 7, 8}}},
        {"3000 deactivate\n3100 activate\n3200 close\n3300 quit",
         {{3000, WM_ACTIVATEAPP, 0}, {3100, WM_ACTIVATEAPP, 1}, {3200, WM_CLOSE, 0}, {3300, WM_QUIT, 0}}},
        // Comments, blank lines, CR LF line ends and indentation.
        {"# intro\r\n\r\n   \r\n  # indented\r\n\t5 key a\r\n", {{5, WM_KEYDOWN, 'A'}, {5, WM_KEYUP, 'A'}}},
        {"", {}},
    };
    for (const GoodCase& c : cases) {
        std::vector<InputEvent> events;
        std::string error;
        ASSERT_TRUE(ParseInputScript(c.script, 640, 480, events, error)) << c.script << ": " << error;
        ExpectEvents(events, c.events, c.script);
    }
}

struct ErrorCase {
    // A std::string, because one script contains a NUL byte; the s suffix on that literal keeps
    // the characters behind it.
    std::string script;
    int line;
    const char* fragment;
};

TEST(ParseInputScript, ReportsTheFirstErrorWithItsLine) {
    const ErrorCase cases[] = {
        {"abc key F1", 1, "time"},
        {"-5 key A", 1, "time"},
        {"99999999999 key A", 1, "time"},
        {"1000", 1, "expected an event"},
        {"\n# comment\n1000 jump 1 2", 3, "unknown event 'jump'"},
        {"1000 key F1\n1000 key FOO\n1000 key BAR", 2, "unknown key 'FOO'"},
        {"1 keydown", 1, "expected a key name"},
        {"1 key F1 F2", 1, "unexpected 'F2'"},
        {"1 close now", 1, "unexpected 'now'"},
        {"1 move 320", 1, "expected x and y"},
        {"1 click", 1, "expected x and y"},
        {"1 click 640 10", 1, "640 x 480"},
        {"1 click 10 480", 1, "640 x 480"},
        {"1 click -1 10", 1, "640 x 480"},
        {"1 move 1.5 2", 1, "640 x 480"},
        {"1 move 1 2 3", 1, "unexpected '3'"},
        {"1 text ", 1, "at least one character"},
        {"1 text \xE6\x97\xA5\xE6\x9C\xAC", 1, "at least one character"},
        {"1 shot", 1, "shot needs a file name"},
        {"1 shot \t  ", 1, "shot needs a file name"},
        {"1 key A\n2 shot a.png\n3 shot b\0.png"s, 3, "NUL"},
    };
    for (const ErrorCase& c : cases) {
        std::vector<InputEvent> events;
        std::string error;
        EXPECT_FALSE(ParseInputScript(c.script, 640, 480, events, error)) << c.script;
        // Searching backwards from position 0 can match only at the very start, so this tests for
        // a prefix.
        EXPECT_EQ(error.rfind("line " + std::to_string(c.line) + ": ", 0), 0u) << c.script << " -> " << error;
        EXPECT_NE(error.find(c.fragment), std::string::npos) << c.script << " -> " << error;
    }
}

TEST(ParseInputScript, ReleasesOfClicksWaitForTheNextPass) {
    struct Case {
        const char* script;
        // One flag for each event in order. For a double click these are move, press, release,
        // second press, release, and only the two releases wait.
        std::vector<bool> nextPass;
    };
    const Case cases[] = {
        {"1 click 5 5", {false, false, true}},
        {"1 rclick 5 5", {false, false, true}},
        {"1 dblclick 5 5", {false, false, true, false, true}},
        // Separate press and release lines are timed by the script itself.
        {"1 ldown 5 5\n1 lup", {false, false, false}},
        {"1 key A", {false, false}},
    };
    for (const Case& c : cases) {
        std::vector<InputEvent> events;
        std::string error;
        ASSERT_TRUE(ParseInputScript(c.script, 640, 480, events, error)) << error;
        ASSERT_EQ(events.size(), c.nextPass.size()) << c.script;
        for (std::size_t i = 0; i < events.size(); ++i)
            EXPECT_EQ(events[i].nextPass, c.nextPass[i]) << c.script << " / " << i;
    }
}

TEST(ParseInputScript, ScalesLayoutPointsToTheClientSize) {
    std::vector<InputEvent> events;
    std::string error;
    // 320 * 800 / 640 is exactly 400, but 639 gives 798.75 and must become 799: 798 would map back
    // to layout point 638. In the same way 479 gives 598.75 and becomes 599.
    ASSERT_TRUE(ParseInputScript("1 move 320 240\n2 move 639 479", 800, 600, events, error)) << error;
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(LoWord(events[0].msg.lParam), 400);
    EXPECT_EQ(HiWord(events[0].msg.lParam), 300);
    EXPECT_EQ(LoWord(events[1].msg.lParam), 799);
    EXPECT_EQ(HiWord(events[1].msg.lParam), 599);
}

TEST(ParseInputScript, ShotNamesItsFileAbsolutelyAndKeepsItsPlaceInTheScript) {
    test::ScratchDir scratch;  // the working directory the relative names resolve against
    std::vector<InputEvent> events;
    std::string error;
    // Blanks before the name and the blank and CR after it are dropped, while the blank inside
    // "menu one.png" stays.
    ASSERT_TRUE(ParseInputScript("10 key ESCAPE\n10 shot  menu one.png \r\n20 shot /tmp/x/y.png\n30 shot sub/z.png",
                                 640, 480, events, error))
        << error;
    // The key line gives two events, so the three shots follow at indexes 2, 3 and 4.
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[1].msg.message, WM_KEYUP);
    const struct {
        std::size_t index;
        unsigned at;
        std::filesystem::path file;
    } shots[] = {
        {2, 10, scratch.path() / "menu one.png"}, {3, 20, "/tmp/x/y.png"}, {4, 30, scratch.path() / "sub" / "z.png"}};
    for (const auto& shot : shots) {
        const InputEvent& e = events[shot.index];
        EXPECT_EQ(e.msg.message, WM_SCRIPTED_SHOT);
        EXPECT_EQ(e.atMs, shot.at);
        EXPECT_EQ(std::filesystem::path(e.shotFile), shot.file);
        // A shot is held back even when it is the only event at its time.
        EXPECT_TRUE(e.nextPass);
    }
    EXPECT_TRUE(events[0].shotFile.empty());
}

// The window procedure maps a client point back with x * 640 / width
// (truncated); every layout point must survive the trip on the usual sizes.
TEST(ParseInputScript, ScaledPointsMapBackToTheSameLayoutPoint) {
    // No size is smaller than the layout in either direction, so each layout point can have a
    // client pixel of its own.
    const int sizes[][2] = {{640, 480}, {800, 600}, {1024, 768}, {1280, 720}, {1366, 768}, {1920, 1080}};
    for (const auto& size : sizes) {
        const int width = size[0];
        const int height = size[1];
        std::string script;
        // As x runs from 0 to 639, y climbs from 0 to 479 by at most one at a time, so every
        // layout row is covered as well as every column.
        for (int x = 0; x < 640; ++x)
            script += "0 move " + std::to_string(x) + " " + std::to_string(x * 479 / 639) + "\n";
        std::vector<InputEvent> events;
        std::string error;
        ASSERT_TRUE(ParseInputScript(script, width, height, events, error)) << error;
        ASSERT_EQ(events.size(), 640u);
        for (int x = 0; x < 640; ++x) {
            const int cx = LoWord(events[x].msg.lParam);
            const int cy = HiWord(events[x].msg.lParam);
            ASSERT_LT(cx, width);
            ASSERT_LT(cy, height);
            // At width 1366, layout x 1 lies at 2.13: client x 2 would come back as 0, while 3
            // comes back as 1.
            ASSERT_EQ(cx * 640 / width, x) << width << "x" << height;
            ASSERT_EQ(cy * 480 / height, x * 479 / 639) << width << "x" << height;
        }
    }
}

TEST(ReadAutomation, ReadsFramesShotAndScript) {
    test::ScratchDir scratch;
    scratch.Write("input.txt", "# start\n100 key F1\n200 click 320 240\n");
    test::EnvGuard frames("KELVO_FRAMES", "25");
    test::EnvGuard shot("KELVO_SHOT", "last.png");
    // The path is a temporary that ends with this statement; that is enough, because setenv copies
    // the value.
    test::EnvGuard input("KELVO_INPUT", (scratch.path() / "input.txt").c_str());
    const Automation automation = ReadAutomation(800, 600);
    EXPECT_EQ(automation.frames, 25);
    // The name is kept as it was given, unlike that of a scripted shot, which is made absolute.
    EXPECT_EQ(automation.shotFile, "last.png");
    // Two events from the key and three from the click, so index 2 is the click's move, with x
    // scaled from 320 to 400.
    ASSERT_EQ(automation.input.size(), 5u);
    EXPECT_EQ(automation.input[0].msg.message, WM_KEYDOWN);
    EXPECT_EQ(automation.input[2].atMs, 200u);
    EXPECT_EQ(LoWord(automation.input[2].msg.lParam), 400);
}

// A nullptr for frames or inputVariable leaves that variable unset, so each case has just one
// setting at fault.
struct AutomationFailure {
    const char* frames;
    const char* inputVariable;
    const char* scriptText;  // written to "input.txt"; nullptr: no file
    const char* complaint;
};

TEST(ReadAutomation, ReportsBadSettingsAndIgnoresThem) {
    const AutomationFailure cases[] = {
        {"0", nullptr, nullptr, "KELVO_FRAMES"},
        {"ten", nullptr, nullptr, "KELVO_FRAMES"},
        {"-3", nullptr, nullptr, "KELVO_FRAMES"},
        {nullptr, "missing.txt", nullptr, "cannot be read"},
        {nullptr, "input.txt", "1 key A\n2 key NOPE", "line 2"},
    };
    for (const AutomationFailure& c : cases) {
        test::ScratchDir scratch;
        // The scratch directory is also the working directory, so the relative names in the cases
        // are looked up there.
        if (c.scriptText) scratch.Write("input.txt", c.scriptText);
        test::EnvGuard frames("KELVO_FRAMES", c.frames);
        test::EnvGuard shot("KELVO_SHOT", nullptr);
        test::EnvGuard input("KELVO_INPUT", c.inputVariable);
        testing::internal::CaptureStderr();
        const Automation automation = ReadAutomation(640, 480);
        const std::string complaint = testing::internal::GetCapturedStderr();
        EXPECT_NE(complaint.find(c.complaint), std::string::npos) << complaint;
        EXPECT_EQ(automation.frames, 0);
        // The last script has a good first line, yet none of its events may remain: one error
        // discards the whole script.
        EXPECT_TRUE(automation.input.empty());
    }
}

}  // namespace
}  // namespace kelvo::win
