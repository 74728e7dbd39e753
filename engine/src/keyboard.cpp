// QX_KeyDown: the program asks by the classic desktop virtual-key numbers; SDL
// keeps the keyboard by scancode (the key's place, not its label), which is
// what a held-key query wants.
#include <SDL.h>

#include <array>
#include <utility>

#include "display_state.h"
#include "virtual_key_map.h"
#include "qx/qx.h"

namespace kelvo::qx {
namespace {

// Virtual keys that stand for both keys of a pair (left and right shift, control).
struct KeyPair {
    int virtualKey;
    SDL_Scancode left, right;
};

constexpr std::array<KeyPair, 2> kPairs = {{
    {0x10, SDL_SCANCODE_LSHIFT, SDL_SCANCODE_RSHIFT},
    {0x11, SDL_SCANCODE_LCTRL, SDL_SCANCODE_RCTRL},
}};

constexpr std::array<std::pair<int, SDL_Scancode>, 13> kSingles = {{
    {0x08, SDL_SCANCODE_BACKSPACE},
    {0x09, SDL_SCANCODE_TAB},
    {0x0D, SDL_SCANCODE_RETURN},
    {0x1B, SDL_SCANCODE_ESCAPE},
    {0x20, SDL_SCANCODE_SPACE},
    {0x21, SDL_SCANCODE_PAGEUP},
    {0x22, SDL_SCANCODE_PAGEDOWN},
    {0x23, SDL_SCANCODE_END},
    {0x24, SDL_SCANCODE_HOME},
    {0x25, SDL_SCANCODE_LEFT},
    {0x26, SDL_SCANCODE_UP},
    {0x27, SDL_SCANCODE_RIGHT},
    {0x28, SDL_SCANCODE_DOWN},
}};

}  // namespace

// The scancode for a virtual key without a left/right pair; SDL_SCANCODE_UNKNOWN when there is none.
SDL_Scancode ScancodeForVirtualKey(int virtualKey) {
    if (virtualKey >= 'A' && virtualKey <= 'Z') return static_cast<SDL_Scancode>(SDL_SCANCODE_A + (virtualKey - 'A'));
    if (virtualKey >= '1' && virtualKey <= '9') return static_cast<SDL_Scancode>(SDL_SCANCODE_1 + (virtualKey - '1'));
    if (virtualKey == '0') return SDL_SCANCODE_0;
    if (virtualKey >= 0x70 && virtualKey <= 0x7B) {
        return static_cast<SDL_Scancode>(SDL_SCANCODE_F1 + (virtualKey - 0x70));
    }
    for (const auto& [key, scancode] : kSingles) {
        if (key == virtualKey) return scancode;
    }
    return SDL_SCANCODE_UNKNOWN;
}

}  // namespace kelvo::qx

extern "C" QX_EXPORT int QX_KeyDown(int virtualKey) {
    using namespace kelvo::qx;
    if (!HasGl()) return 0;  // headless: no keyboard
    int count = 0;
    const Uint8* keys = SDL_GetKeyboardState(&count);
    if (!keys) return 0;
    auto held = [&](SDL_Scancode code) { return code > SDL_SCANCODE_UNKNOWN && code < count && keys[code] != 0; };
    for (const KeyPair& pair : kPairs) {
        if (pair.virtualKey == virtualKey) return held(pair.left) || held(pair.right) ? 1 : 0;
    }
    return held(ScancodeForVirtualKey(virtualKey)) ? 1 : 0;
}
