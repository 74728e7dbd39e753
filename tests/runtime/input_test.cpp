/*
 * Sends window messages to WndProc and checks what the input code makes of them. WndProc stores
 * keys, mouse buttons and the typed character in globals; HotKeys, OptionsMenuStep or HelpStep
 * then read these, as they would once per frame, and change the input line, the menus or the run
 * mode. The tests call these steps by hand, so the order of message and step is part of each case.
 * Since all this state is global, the fixture resets it before each test. Cases that end the
 * session run as death tests, because they exit the process.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "conversation/conversation.h"
#include "core/config.h"
#include "core/environment.h"
#include "core/input_state.h"
#include "core/run_state.h"
#include "engine_fixture.h"
#include "fresh_state.h"
#include "host/virtual_keys.h"
#include "host/window.h"
#include "scratch_dir.h"
#include "session/window_input.h"
#include "world/day_clock.h"

namespace kelvo {
namespace {

using namespace win;

class Input : public testing::Test {
protected:
    void SetUp() override {
        test::StartFresh();
        test::BindHeadlessEngine();
        ClearInputState();
        // Against the 640 x 480 layout this size gives a factor of 2 across and 1.5 down, which
        // the mouse test relies on. The empty Settings below also leave music and sound off.
        ScreenW = 1280;
        ScreenH = 720;
        Config = Settings{};
    }

    // One frame's worth of a typed character reaching the hot keys.
    void Type(unsigned char ch) {
        WndProc(nullptr, WM_CHAR, ch, 0);
        HotKeys();
        // No frame loop runs here to move on to the next character, so it is cleared by hand;
        // otherwise a later step could read it a second time.
        TypedChar = 0;
    }
    void Type(const std::string& text) {
        // The cast keeps bytes above 127 positive. A signed char such as \xC4 would otherwise
        // widen to a negative number.
        for (char c : text) Type(static_cast<unsigned char>(c));
    }
    // Both messages arrive before any step runs, so the step finds the key already released and
    // must still count it as one tap.
    void Press(int vk) {
        WndProc(nullptr, WM_KEYDOWN, static_cast<WPARAM>(vk), 0);
        WndProc(nullptr, WM_KEYUP, static_cast<WPARAM>(vk), 0);
    }
    // One tap, one logic tick and one menu step: the smallest unit in which the menu reacts to a
    // key.
    void MenuFrame(int vk) {
        Press(vk);
        LogicTicks = 1;
        OptionsMenuStep();
    }
};

TEST_F(Input, KeyTableAndIdleBookkeeping) {
    // Zero marks "no input yet", so any change of the time shows.
    LastInputTime = 0;
    WndProc(nullptr, WM_KEYUP, 'A', 0);
    EXPECT_EQ(KeyState['A'], KEY_RELEASED);
    EXPECT_EQ(LastInputTime, 0u);  // a release is not input
    WndProc(nullptr, WM_KEYDOWN, 'A', 0);
    EXPECT_EQ(KeyState['A'], KEY_DOWN);
    EXPECT_NE(LastInputTime, 0u);
}

TEST_F(Input, MouseIsScaledToTheLayoutAndButtonsSetBits) {
    WndProc(nullptr, WM_MOUSEMOVE, 0, MakeLParam(640, 360));
    // 640 * 640 / 1280 = 320 and 360 * 480 / 720 = 240. In the corner below, 1279 gives 639.5 and
    // 719 gives 479.3; the fraction is dropped, so the pointer stays inside the layout.
    EXPECT_EQ(MouseX, 320);
    EXPECT_EQ(MouseY, 240);
    WndProc(nullptr, WM_MOUSEMOVE, 0, MakeLParam(1279, 719));
    EXPECT_EQ(MouseX, 639);
    EXPECT_EQ(MouseY, 479);

    WndProc(nullptr, WM_LBUTTONDOWN, 0, MakeLParam(5, 6));
    EXPECT_EQ(MouseButtons, MB_LEFT_HELD | MB_LEFT_PRESSED);
    // The click position stays in window pixels, unlike MouseX and MouseY; scaled, it would be 2
    // and 4.
    EXPECT_EQ(ClickX, 5);
    EXPECT_EQ(ClickY, 6);
    LeftClickHandled = true;
    WndProc(nullptr, WM_LBUTTONUP, 0, MakeLParam(5, 6));
    EXPECT_EQ(MouseButtons, MB_LEFT_PRESSED);  // pressed bits stay until a reader clears them
    EXPECT_FALSE(LeftClickHandled);
    WndProc(nullptr, WM_RBUTTONDBLCLK, 0, MakeLParam(1, 1));
    // A double click sets the held and double bits but not the right pressed bit. The left pressed
    // bit is still there from the click above.
    EXPECT_EQ(MouseButtons, MB_LEFT_PRESSED | MB_RIGHT_HELD | MB_RIGHT_DOUBLE);
}

TEST_F(Input, TypedLineEditing) {
    Type("Hello");
    EXPECT_STREQ(InputLine, "Hello");
    // 8 is backspace and 13 is Return. Return puts a lower-case copy into InputText and leaves the
    // typed line as it was.
    Type(8);
    EXPECT_STREQ(InputLine, "Hell");
    Type(13);
    EXPECT_TRUE(LineReady);
    EXPECT_STREQ(InputText, "hell");
    EXPECT_STREQ(InputLine, "Hell");  // emptied later by the sentence handling
}

TEST_F(Input, LineHoldsAtMost246Characters) {
    // The last four of the 250 characters are dropped. The backspace after that shows that a full
    // line can still be edited.
    Type(std::string(250, 'x'));
    EXPECT_EQ(InputLen, 246);
    EXPECT_EQ(std::strlen(InputLine), 246u);
    Type(8);
    EXPECT_EQ(InputLen, 245);
}

TEST_F(Input, LowerCasingTouchesOnlyAToZ) {
    // The hex escape ends at Z because Z is no hex digit; a letter from A to F there would become
    // part of the escape.
    Type("Hi \xC4Z!");
    Type(13);
    EXPECT_STREQ(InputText, "hi \xC4z!");
}

TEST_F(Input, EscapeClearsTheLineThenOpensTheMenu) {
    // The same key does two things: with text in the line it empties the line, and with an empty
    // line it opens the menu.
    Type("abc");
    Type(27);
    EXPECT_EQ(InputLen, 0);
    EXPECT_EQ(MenuMode, 0);
    Type(27);
    EXPECT_EQ(MenuMode, 1);
}

TEST_F(Input, F1OpensHelpAndAnyKeyClosesIt) {
    Press(VK_F1);
    HotKeys();
    EXPECT_EQ(MenuMode, 2);
    // Sent directly and not through Type, which would run HotKeys and clear TypedChar before
    // HelpStep could see it.
    WndProc(nullptr, WM_CHAR, 'q', 0);
    HelpStep();
    EXPECT_EQ(MenuMode, 0);
    EXPECT_EQ(TypedChar, 0);  // consumed by the help screen
}

TEST_F(Input, F7AdvancesTheDayAndTappedKeysActOnce) {
    const int before = DayNr;
    Press(VK_F7);
    HotKeys();
    // The second call has no new press behind it, so the day must move on by one and not by two.
    HotKeys();
    EXPECT_EQ(DayNr, before + 1);
}

TEST_F(Input, OptionsMenuVolumesStayWithinRange) {
    MenuMode = 1;
    MenuFrame(VK_DOWN);
    ASSERT_EQ(MenuCursor, OPT_MUSIC);
    MenuFrame(VK_RIGHT);
    EXPECT_EQ(MusicLevel, 10);  // already at the top
    MenuFrame(VK_LEFT);
    EXPECT_EQ(MusicLevel, 9);
    // Twelve steps down from 9 go three past the bottom, and the level must stop at 0.
    for (int i = 0; i < 12; ++i) MenuFrame(VK_LEFT);
    EXPECT_EQ(MusicLevel, 0);
    MenuFrame(VK_DOWN);
    ASSERT_EQ(MenuCursor, OPT_SFX);
    MenuFrame(VK_LEFT);
    EXPECT_EQ(SfxLevel, 9);
    WndProc(nullptr, WM_CHAR, ' ', 0);  // select: + one level
    OptionsMenuStep();
    EXPECT_EQ(SfxLevel, 10);
}

// The menu's sound: music levels reach both channels while music is on, and
// the effects level plays its sample on left and right only.
TEST_F(Input, OptionsMenuLevelsSetTheMusicVolumeAndSampleTheEffects) {
    struct Recording : NullSound {
        std::vector<std::string> calls;
        void LoadAndPlaySFX(const char* name) override { calls.push_back(std::string("sample ") + name); }
        void SetMusicVolume(int left, int right) override {
            calls.push_back("music " + std::to_string(left) + " " + std::to_string(right));
        }
    } sound;
    // The environment now points at a local object, so ResetEnvironment at the end has to run
    // before it goes out of scope. SetUp switched music off, so it is turned on again for the
    // first half.
    Env().sound = &sound;
    Config.Music = true;
    MenuMode = 1;
    MenuFrame(VK_DOWN);
    for (int i = 0; i < 3; ++i) MenuFrame(VK_LEFT);
    // The level falls from 10 to 9, 8 and 7, and each step sends ten times the level to both
    // channels.
    EXPECT_EQ(sound.calls, (std::vector<std::string>{"music 90 90", "music 80 80", "music 70 70"}));
    sound.calls.clear();
    Config.Music = false;
    MenuFrame(VK_LEFT);
    EXPECT_TRUE(sound.calls.empty()) << "no music, no volume";
    MenuFrame(VK_DOWN);
    MenuFrame(VK_LEFT);
    MenuFrame(VK_RIGHT);
    WndProc(nullptr, WM_CHAR, ' ', 0);
    OptionsMenuStep();
    EXPECT_EQ(sound.calls, (std::vector<std::string>{"sample bookclose.wav", "sample bookclose.wav"}));
    ResetEnvironment();
}

TEST_F(Input, OptionsMenuCursorWrapsAndTogglesFlags) {
    MenuMode = 1;
    // Continue is the first item and Quit the last, so going up from the first wraps to the end
    // and going down returns.
    MenuFrame(VK_UP);
    EXPECT_EQ(MenuCursor, OPT_QUIT);
    MenuFrame(VK_DOWN);
    EXPECT_EQ(MenuCursor, OPT_CONTINUE);
    MenuCursor = OPT_RECORD;
    MenuFrame(VK_RIGHT);
    EXPECT_FALSE(RecordScript);
    MenuCursor = OPT_SUBTITLE;
    WndProc(nullptr, WM_CHAR, 13, 0);
    OptionsMenuStep();
    EXPECT_TRUE(BookSubtitles);
    EXPECT_EQ(MenuMode, 1);
}

// Arrows pressed while flying the free camera are not read by a menu that
// opens afterwards: the cursor stays on "Continue", so Return cannot quit.
TEST_F(Input, ArrowsPressedBeforeAMenuOpensDoNotMoveItsCursor) {
    // Menu 1 is the options menu, opened by Escape, and menu 2 the help screen, opened by F1. Mode
    // and cursor are set again on each pass because the first one leaves its menu open.
    for (int menu : {1, 2}) {
        SCOPED_TRACE(menu);
        MenuMode = 0;
        MenuCursor = OPT_CONTINUE;
        CamMode = 1;
        WndProc(nullptr, WM_KEYDOWN, VK_UP, 0);
        WndProc(nullptr, WM_KEYUP, VK_UP, 0);
        if (menu == 1) {
            Type(27);
        } else {
            Press(VK_F1);
            HotKeys();
        }
        ASSERT_EQ(MenuMode, menu);
        // Each menu has its own step, and either one must discard the arrow pressed earlier.
        MenuMode == 1 ? OptionsMenuStep() : HelpStep();
        EXPECT_FALSE(MenuEvents.up);
        EXPECT_EQ(MenuCursor, OPT_CONTINUE);
    }
}

TEST_F(Input, EscapeClosesTheMenuWithoutActing) {
    MenuMode = 1;
    MenuCursor = OPT_QUIT;  // escape must not run the item
    WndProc(nullptr, WM_CHAR, 27, 0);
    OptionsMenuStep();
    EXPECT_EQ(MenuMode, 0);
    MenuMode = 1;
    MenuCursor = OPT_CONTINUE;
    WndProc(nullptr, WM_CHAR, 'x', 0);
    OptionsMenuStep();
    EXPECT_EQ(MenuMode, 0);
}

TEST_F(Input, OnePressMovesTheCursorOnce) {
    MenuMode = 1;
    MenuCursor = OPT_CONTINUE;
    WndProc(nullptr, WM_KEYDOWN, VK_DOWN, 0);  // pressed and not released
    LogicTicks = 1;
    OptionsMenuStep();
    EXPECT_EQ(MenuCursor, OPT_MUSIC);
    // The headless engine reports no key as held, so only a new press moves on.
    OptionsMenuStep();
    EXPECT_EQ(MenuCursor, OPT_MUSIC);
}

TEST_F(Input, QuitQuestionOnlyListensToLowerCaseAnswers) {
    QuitConfirm = true;
    // A capital N is no answer, so the question stays open until the small n.
    Type("N");
    EXPECT_TRUE(QuitConfirm);
    Type("x");
    EXPECT_TRUE(QuitConfirm);
    EXPECT_EQ(InputLen, 0);  // answers do not reach the line
    Type("n");
    EXPECT_FALSE(QuitConfirm);
}

TEST_F(Input, TypingEndsTheFreeCamera) {
    CamMode = 1;
    Type("a");
    EXPECT_EQ(CamMode, 0);
}

TEST_F(Input, TourEndsOnInputButNotOnKeyRelease) {
    RunMode = RM_TOUR;
    HudIdle = true;
    // The release comes first to show that it leaves the tour running; the button press then ends
    // it and brings the HUD out of its idle state.
    WndProc(nullptr, WM_KEYUP, 'A', 0);
    EXPECT_EQ(RunMode, RM_TOUR);
    WndProc(nullptr, WM_RBUTTONDOWN, 0, 0);
    EXPECT_EQ(RunMode, RM_INTERACTIVE);
    EXPECT_FALSE(HudIdle);
}

// Characters that arrive during one pump come out one per frame, in order,
// and none is lost however many arrive at once (a scripted line longer than any
// fixed ring).
TEST_F(Input, CharacterQueueHandsOutEveryCharacterOnePerFrame) {
    // MessagePump has no window procedure passed to it, so the class is registered to lead posted
    // messages to WndProc.
    win::RegisterClass("kelvo", WndProc);
    for (const std::string& typed : {std::string("abc"), std::string("my name is Zorba and I came by the long way")}) {
        SCOPED_TRACE(typed);
        for (char c : typed) win::PostMessage({nullptr, WM_CHAR, static_cast<unsigned char>(c), 0});
        std::string out;
        // Two pumps more than there are characters: "abc" gets five. TypedChar is not cleared
        // here, so a character that stayed in it would be added twice and the comparison would
        // fail.
        for (size_t frame = 0; frame < typed.size() + 2; ++frame) {
            MessagePump();
            if (TypedChar) out += static_cast<char>(TypedChar);
        }
        EXPECT_EQ(out, typed);
    }
}

using InputDeathTest = Input;

// EXPECT_EXIT runs its statement in a child process, so the exit there does not end the test
// program. GoogleTest runs suites with names ending in DeathTest before the others, which is why
// the fixture has this second name.
TEST_F(InputDeathTest, AnsweringYesEndsTheSession) {
    test::ScratchDir dir;
    QuitConfirm = true;
    EXPECT_EXIT(Type("y"), testing::ExitedWithCode(0), "");
}

TEST_F(InputDeathTest, QuitItemEndsTheSession) {
    test::ScratchDir dir;
    MenuMode = 1;
    MenuCursor = OPT_QUIT;
    // The key is stored in the parent and the child inherits it, so the menu step is the only
    // thing that runs under EXPECT_EXIT.
    WndProc(nullptr, WM_CHAR, 13, 0);
    EXPECT_EXIT(OptionsMenuStep(), testing::ExitedWithCode(0), "");
}

TEST_F(InputDeathTest, ScreenSaverEndsAtTheFourthInputEvent) {
    test::ScratchDir dir;
    RunMode = RM_SCREENSAVER;
    // These three moves run in the parent and bring the count to 3. The child starts from that
    // count, so a single key press there is the fourth event.
    for (int i = 0; i < 3; ++i) WndProc(nullptr, WM_MOUSEMOVE, 0, MakeLParam(i, i));
    EXPECT_EQ(ExitEvents, 3);
    EXPECT_EXIT(WndProc(nullptr, WM_KEYDOWN, 'A', 0), testing::ExitedWithCode(0), "");
}

TEST_F(InputDeathTest, ScreenSaverEndsWhenDeactivated) {
    test::ScratchDir dir;
    RunMode = RM_SCREENSAVER;
    // A parameter of 1 means the program became active, which is not counted; 0 means it lost
    // activation and ends the run at once, whatever the count.
    WndProc(nullptr, WM_ACTIVATEAPP, 1, 0);
    EXPECT_EQ(ExitEvents, 0);
    EXPECT_EXIT(WndProc(nullptr, WM_ACTIVATEAPP, 0, 0), testing::ExitedWithCode(0), "");
}

TEST_F(InputDeathTest, ScreenSaverIgnoresHotKeysAndTyping) {
    RunMode = RM_SCREENSAVER;
    // In a screen-saver run the frame update never calls HotKeys; the message
    // itself is only counted.
    WndProc(nullptr, WM_CHAR, 'a', 0);
    // The character is stored in TypedChar but adds nothing to ExitEvents.
    EXPECT_EQ(ExitEvents, 0);
    EXPECT_EQ(TypedChar, 'a');
}

}  // namespace
}  // namespace kelvo
