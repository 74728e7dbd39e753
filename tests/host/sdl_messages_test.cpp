/*
 * Feeds hand-built SDL events to the translator and checks the window messages that come out,
 * without opening a window. Small builders make the events, and a helper runs the translation and
 * returns the messages as a list, so a test can check how many there are as well as what they
 * hold. The context passed along supplies the window handle and the two sizes used to scale
 * pointer positions. Most cases share a context whose window has doubled in size, so unscaled
 * coordinates show up as failures.
 */
#include "host/sdl_messages.h"

#include <SDL2/SDL_events.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "host/virtual_keys.h"

namespace kelvo::win {
namespace {

// An arbitrary non-null value with no window behind it; the tests only compare it with the hwnd of
// the messages.
HWND const kWindow = reinterpret_cast<HWND>(0x1234);

// The window was created at 640 x 480 and has since been resized to 1280 x 960.
const EventContext kResized{kWindow, 640, 480, 1280, 960};

// The list starts empty, so its size is exactly the number of messages this one event produced.
std::vector<MSG> Translate(const SDL_Event& event, const EventContext& context = kResized) {
    std::vector<MSG> out;
    TranslateSdlEvent(event, context, out);
    return out;
}

// Fields other than type, sym and repeat stay zero, scancode and modifiers included, so the
// expected results must follow from these three.
SDL_Event Key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    return e;
}

// The clicks value is SDL's running count for presses in quick succession: 1 for a single click, 2
// for the second of a pair, and so on.
SDL_Event Button(Uint32 type, Uint8 button, int x, int y, Uint8 clicks = 1) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    e.button.clicks = clicks;
    return e;
}

SDL_Event Window(SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = id;
    return e;
}

struct OneMessageCase {
    const char* what;
    SDL_Event event;
    unsigned message;
    WPARAM wParam;
};

// Letter keys arrive as lower-case SDL codes and leave as upper-case ones, so SDLK_a becomes 'A'.
// Gaining and losing focus share one message and differ in wParam, 1 or 0. Even the quit message
// carries the window handle.
TEST(TranslateSdlEvent, KeysFocusAndClosingBecomeOneMessage) {
    const OneMessageCase cases[] = {
        {"key down", Key(SDL_KEYDOWN, SDLK_F1), WM_KEYDOWN, VK_F1},
        {"key up", Key(SDL_KEYUP, SDLK_LEFT), WM_KEYUP, VK_LEFT},
        {"auto-repeat is another key down", Key(SDL_KEYDOWN, SDLK_a, 1), WM_KEYDOWN, 'A'},
        {"focus gained", Window(SDL_WINDOWEVENT_FOCUS_GAINED), WM_ACTIVATEAPP, 1},
        {"focus lost", Window(SDL_WINDOWEVENT_FOCUS_LOST), WM_ACTIVATEAPP, 0},
        {"close button", Window(SDL_WINDOWEVENT_CLOSE), WM_CLOSE, 0},
        {"quit", SDL_Event{SDL_QUIT}, WM_QUIT, 0},
    };
    for (const OneMessageCase& c : cases) {
        const std::vector<MSG> out = Translate(c.event);
        ASSERT_EQ(out.size(), 1u) << c.what;
        EXPECT_EQ(out[0].message, c.message) << c.what;
        EXPECT_EQ(out[0].wParam, c.wParam) << c.what;
        EXPECT_EQ(out[0].hwnd, kWindow) << c.what;
    }
}

// The low 16 bits hold the repeat count, bit 30 says the key was already down, and bit 31 marks a
// release. A first press therefore has count 1 with bit 30 clear, and an auto-repeat has bit 30
// set.
TEST(TranslateSdlEvent, KeyFlagsTellRepeatAndRelease) {
    const LPARAM first = Translate(Key(SDL_KEYDOWN, SDLK_a))[0].lParam;
    const LPARAM repeat = Translate(Key(SDL_KEYDOWN, SDLK_a, 1))[0].lParam;
    const LPARAM up = Translate(Key(SDL_KEYUP, SDLK_a))[0].lParam;
    EXPECT_EQ(first & 0xFFFF, 1);
    EXPECT_EQ(first & (LPARAM{1} << 30), 0);
    EXPECT_NE(repeat & (LPARAM{1} << 30), 0);
    EXPECT_NE(up & (LPARAM{1} << 31), 0);
}

// An unused event must yield an empty list, not a message with a zero code: F13 has no virtual
// key, so no key message may appear for it.
TEST(TranslateSdlEvent, IgnoresWhatTheProgramDoesNotUse) {
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    EXPECT_TRUE(Translate(Key(SDL_KEYDOWN, SDLK_F13)).empty());
    EXPECT_TRUE(Translate(wheel).empty());
    EXPECT_TRUE(Translate(Window(SDL_WINDOWEVENT_MOVED)).empty());
    EXPECT_TRUE(Translate(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 1, 1)).empty());
}

// Messages are counted per decoded character, not per byte: the 7 bytes here hold 4 characters, of
// which 3 survive. Dropping the euro sign must not disturb the "Z" after it.
TEST(TranslateSdlEvent, TextBecomesOneByteCharactersPerCharacter) {
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // "a", e acute (Latin-1 0xE9), a euro sign (dropped: above 255), "Z"
    std::strcpy(text.text.text,
                "a\xC3\xA9\xE2\x82\xAC"
                "Z");
    const std::vector<MSG> out = Translate(text);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0].wParam, WPARAM{'a'});
    EXPECT_EQ(out[1].wParam, WPARAM{0xE9});
    EXPECT_EQ(out[2].wParam, WPARAM{'Z'});
    for (const MSG& m : out) EXPECT_EQ(m.message, WM_CHAR);
}

struct PointerCase {
    const char* what;
    SDL_Event event;
    unsigned message;
};

// A double-click message needs a click count of exactly 2, so a third quick press is a plain press
// again. Releases ignore the count, and the middle button reports a plain press even at 2.
TEST(TranslateSdlEvent, PointerMessagesCarryTheLogicalPosition) {
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    // 1279 is the last column of the resized window and must land on 639, the last of the original
    // 640. The odd 481 does not halve evenly, which exposes rounding up.
    motion.motion.x = 1279;
    motion.motion.y = 481;
    const PointerCase cases[] = {
        {"move", motion, WM_MOUSEMOVE},
        {"left down", Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1279, 481), WM_LBUTTONDOWN},
        {"left second click", Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1279, 481, 2), WM_LBUTTONDBLCLK},
        {"left third click", Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1279, 481, 3), WM_LBUTTONDOWN},
        {"left up", Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 1279, 481, 2), WM_LBUTTONUP},
        {"right down", Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 1279, 481), WM_RBUTTONDOWN},
        {"right second click", Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 1279, 481, 2), WM_RBUTTONDBLCLK},
        {"right up", Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 1279, 481), WM_RBUTTONUP},
        {"middle down", Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 1279, 481, 2), WM_MBUTTONDOWN},
        {"middle up", Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_MIDDLE, 1279, 481), WM_MBUTTONUP},
    };
    for (const PointerCase& c : cases) {
        const std::vector<MSG> out = Translate(c.event);
        ASSERT_EQ(out.size(), 1u) << c.what;
        EXPECT_EQ(out[0].message, c.message) << c.what;
        // 1279 * 640 / 1280 = 639, 481 * 480 / 960 = 240 (truncated)
        EXPECT_EQ(LoWord(out[0].lParam), 639) << c.what;
        // The low word of lParam carries x and the high word y.
        EXPECT_EQ(HiWord(out[0].lParam), 240) << c.what;
    }
}

// With equal sizes the scaling must change nothing, even at the far corner: 799 * 800 / 800 = 799.
TEST(TranslateSdlEvent, UnresizedWindowKeepsPositionsAsTheyAre) {
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 799;
    motion.motion.y = 599;
    const std::vector<MSG> out = Translate(motion, EventContext{kWindow, 800, 600, 800, 600});
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(LoWord(out[0].lParam), 799);
    EXPECT_EQ(HiWord(out[0].lParam), 599);
}

}  // namespace
}  // namespace kelvo::win
