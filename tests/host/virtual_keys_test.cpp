/*
 * Checks the two ways of obtaining a virtual key code: from an SDL key code and from a key's name
 * as text. Both are table tests over the same set of codes, and both answer 0 for anything they do
 * not know. Callers can therefore use 0 as "no such key".
 */
#include "host/virtual_keys.h"

#include <SDL2/SDL_keyboard.h>
#include <gtest/gtest.h>

namespace kelvo::win {
namespace {

struct SdlCase {
    int sdl;
    int vk;
};

// Several SDL keys may share one code: left and right Shift, Ctrl and Alt are merged, and keypad
// Enter counts as Return. SDL numbers the keypad 1 to 9 and then 0, so 0 cannot be reached by the
// same offset as the others and has its own row.
TEST(VirtualKeyFromSdl, MapsKeysToClassicCodes) {
    const SdlCase cases[] = {
        {SDLK_a, 'A'},
        {SDLK_z, 'Z'},
        {SDLK_0, '0'},
        {SDLK_9, '9'},
        {SDLK_F1, VK_F1},
        {SDLK_F10, VK_F10},
        {SDLK_F12, VK_F12},
        {SDLK_LEFT, VK_LEFT},
        {SDLK_UP, VK_UP},
        {SDLK_RIGHT, VK_RIGHT},
        {SDLK_DOWN, VK_DOWN},
        {SDLK_ESCAPE, VK_ESCAPE},
        {SDLK_RETURN, VK_RETURN},
        {SDLK_KP_ENTER, VK_RETURN},
        {SDLK_BACKSPACE, VK_BACK},
        {SDLK_TAB, VK_TAB},
        {SDLK_SPACE, VK_SPACE},
        {SDLK_LSHIFT, VK_SHIFT},
        {SDLK_RSHIFT, VK_SHIFT},
        {SDLK_LCTRL, VK_CONTROL},
        {SDLK_RCTRL, VK_CONTROL},
        {SDLK_LALT, VK_MENU},
        {SDLK_RALT, VK_MENU},
        {SDLK_PAGEUP, VK_PRIOR},
        {SDLK_PAGEDOWN, VK_NEXT},
        {SDLK_HOME, VK_HOME},
        {SDLK_END, VK_END},
        {SDLK_INSERT, VK_INSERT},
        {SDLK_DELETE, VK_DELETE},
        {SDLK_KP_0, VK_NUMPAD0},
        {SDLK_KP_1, VK_NUMPAD0 + 1},
        {SDLK_KP_9, VK_NUMPAD0 + 9},
        {SDLK_KP_MULTIPLY, VK_MULTIPLY},
        {SDLK_KP_PLUS, VK_ADD},
        {SDLK_KP_MINUS, VK_SUBTRACT},
        {SDLK_KP_PERIOD, VK_DECIMAL},
        {SDLK_KP_DIVIDE, VK_DIVIDE},
        // Keys the program never asks for have no code.
        {SDLK_F13, 0},
        {SDLK_COMMA, 0},
        {SDLK_UNKNOWN, 0},
    };
    for (const SdlCase& c : cases) {
        EXPECT_EQ(VirtualKeyFromSdl(c.sdl), c.vk) << SDL_GetKeyName(c.sdl);
    }
}

struct NameCase {
    const char* name;
    int vk;
};

// Case does not matter, and some keys have two names, such as ESC and ESCAPE. A single letter
// gives its upper-case code, so "q" becomes 'Q'.
TEST(VirtualKeyFromName, AcceptsClassicNamesLettersAndDigits) {
    const NameCase cases[] = {
        {"F1", VK_F1},
        {"f12", VK_F12},
        {"ESCAPE", VK_ESCAPE},
        {"ESC", VK_ESCAPE},
        {"RETURN", VK_RETURN},
        {"enter", VK_RETURN},
        {"BACK", VK_BACK},
        {"TAB", VK_TAB},
        {"LEFT", VK_LEFT},
        {"DOWN", VK_DOWN},
        {"PRIOR", VK_PRIOR},
        {"NEXT", VK_NEXT},
        {"SHIFT", VK_SHIFT},
        {"CONTROL", VK_CONTROL},
        {"MENU", VK_MENU},
        {"SPACE", VK_SPACE},
        {"NUMPAD0", VK_NUMPAD0},
        {"NUMPAD9", VK_NUMPAD0 + 9},
        {"ADD", VK_ADD},
        {"DELETE", VK_DELETE},
        {"A", 'A'},
        {"q", 'Q'},
        {"0", '0'},
        {"7", '7'},
    };
    for (const NameCase& c : cases) EXPECT_EQ(VirtualKeyFromName(c.name), c.vk) << c.name;
}

// The whole name has to match: "F1x" and "LEFTX" begin with valid names yet fail, and "F01" shows
// that a leading zero is refused. Numbers stop at F12 and NUMPAD9, and a bare "NUMPAD" names no
// key.
TEST(VirtualKeyFromName, RejectsNamesOutsideTheTable) {
    const char* const unknown[] = {"", "F0", "F13", "F01", "F1x", "NUMPAD10", "NUMPAD", "VK_F1", "LEFTX", "#", "AB"};
    for (const char* name : unknown) EXPECT_EQ(VirtualKeyFromName(name), 0) << "'" << name << "'";
    // Null gives 0 like an unknown name.
    EXPECT_EQ(VirtualKeyFromName(nullptr), 0);
}

}  // namespace
}  // namespace kelvo::win
