#include "host/virtual_keys.h"

#include <SDL2/SDL_keycode.h>

#include <cctype>
#include <cstring>

namespace kelvo::win {

namespace {

struct KeyPair {
    SDL_Keycode sdl;
    int vk;
};

// Keys that are not letters, digits, function keys or keypad digits (those
// follow from contiguous ranges below). Left and right modifiers share the
// generic code, as the window procedure only ever asks for the generic one.
constexpr KeyPair kSdlKeys[] = {
    {SDLK_BACKSPACE, VK_BACK},
    {SDLK_TAB, VK_TAB},
    {SDLK_RETURN, VK_RETURN},
    {SDLK_KP_ENTER, VK_RETURN},
    {SDLK_LSHIFT, VK_SHIFT},
    {SDLK_RSHIFT, VK_SHIFT},
    {SDLK_LCTRL, VK_CONTROL},
    {SDLK_RCTRL, VK_CONTROL},
    {SDLK_LALT, VK_MENU},
    {SDLK_RALT, VK_MENU},
    {SDLK_PAUSE, VK_PAUSE},
    {SDLK_CAPSLOCK, VK_CAPITAL},
    {SDLK_ESCAPE, VK_ESCAPE},
    {SDLK_SPACE, VK_SPACE},
    {SDLK_PAGEUP, VK_PRIOR},
    {SDLK_PAGEDOWN, VK_NEXT},
    {SDLK_END, VK_END},
    {SDLK_HOME, VK_HOME},
    {SDLK_LEFT, VK_LEFT},
    {SDLK_UP, VK_UP},
    {SDLK_RIGHT, VK_RIGHT},
    {SDLK_DOWN, VK_DOWN},
    {SDLK_INSERT, VK_INSERT},
    {SDLK_DELETE, VK_DELETE},
    {SDLK_KP_MULTIPLY, VK_MULTIPLY},
    {SDLK_KP_PLUS, VK_ADD},
    {SDLK_KP_MINUS, VK_SUBTRACT},
    {SDLK_KP_PERIOD, VK_DECIMAL},
    {SDLK_KP_DIVIDE, VK_DIVIDE},
};

struct NamedKey {
    const char* name;
    int vk;
};

// Script names: the classic names without their "VK_" prefix, plus a few
// spellings people type without thinking (ENTER, ESC, PAGEUP, ...).
constexpr NamedKey kNamedKeys[] = {
    {"BACK", VK_BACK},     {"BACKSPACE", VK_BACK},    {"TAB", VK_TAB},         {"RETURN", VK_RETURN},
    {"ENTER", VK_RETURN},  {"SHIFT", VK_SHIFT},       {"CONTROL", VK_CONTROL}, {"CTRL", VK_CONTROL},
    {"MENU", VK_MENU},     {"ALT", VK_MENU},          {"PAUSE", VK_PAUSE},     {"CAPITAL", VK_CAPITAL},
    {"ESCAPE", VK_ESCAPE}, {"ESC", VK_ESCAPE},        {"SPACE", VK_SPACE},     {"PRIOR", VK_PRIOR},
    {"PAGEUP", VK_PRIOR},  {"NEXT", VK_NEXT},         {"PAGEDOWN", VK_NEXT},   {"END", VK_END},
    {"HOME", VK_HOME},     {"LEFT", VK_LEFT},         {"UP", VK_UP},           {"RIGHT", VK_RIGHT},
    {"DOWN", VK_DOWN},     {"INSERT", VK_INSERT},     {"DELETE", VK_DELETE},   {"MULTIPLY", VK_MULTIPLY},
    {"ADD", VK_ADD},       {"SUBTRACT", VK_SUBTRACT}, {"DECIMAL", VK_DECIMAL}, {"DIVIDE", VK_DIVIDE},
};

bool EqualsIgnoringCase(const char* a, const char* b) {
    for (; *a && *b; ++a, ++b) {
        if (std::toupper(static_cast<unsigned char>(*a)) != std::toupper(static_cast<unsigned char>(*b))) return false;
    }
    return *a == *b;
}

// The number after a prefix ("F12" -> 12, "NUMPAD7" -> 7): one or two digits
// without a leading zero; -1 when the name does not have that form.
int NumberAfterPrefix(const char* name, const char* prefix) {
    const std::size_t prefixLen = std::strlen(prefix);
    for (std::size_t i = 0; i < prefixLen; ++i) {
        if (!name[i] || std::toupper(static_cast<unsigned char>(name[i])) != prefix[i]) return -1;
    }
    const char* digits = name + prefixLen;
    const std::size_t count = std::strlen(digits);
    if (count == 0 || count > 2 || (count == 2 && digits[0] == '0')) return -1;
    int n = 0;
    for (const char* p = digits; *p; ++p) {
        if (!std::isdigit(static_cast<unsigned char>(*p))) return -1;
        n = n * 10 + (*p - '0');
    }
    return n;
}

}  // namespace

int VirtualKeyFromSdl(int sdlKeycode) {
    if (sdlKeycode >= SDLK_a && sdlKeycode <= SDLK_z) return 'A' + (sdlKeycode - SDLK_a);
    if (sdlKeycode >= SDLK_0 && sdlKeycode <= SDLK_9) return '0' + (sdlKeycode - SDLK_0);
    if (sdlKeycode >= SDLK_F1 && sdlKeycode <= SDLK_F12) return VK_F1 + (sdlKeycode - SDLK_F1);
    // The keypad digits are not contiguous in SDL: 1..9 run on, 0 comes after 9.
    if (sdlKeycode >= SDLK_KP_1 && sdlKeycode <= SDLK_KP_9) return VK_NUMPAD0 + 1 + (sdlKeycode - SDLK_KP_1);
    if (sdlKeycode == SDLK_KP_0) return VK_NUMPAD0;
    for (const KeyPair& pair : kSdlKeys) {
        if (pair.sdl == sdlKeycode) return pair.vk;
    }
    return 0;
}

int VirtualKeyFromName(const char* name) {
    if (!name || !*name) return 0;
    if (name[1] == '\0') {
        const unsigned char c = static_cast<unsigned char>(name[0]);
        if (std::isalpha(c)) return std::toupper(c);
        if (std::isdigit(c)) return c;
        return 0;
    }
    if (const int f = NumberAfterPrefix(name, "F"); f >= 1 && f <= 12) return VK_F1 + (f - 1);
    if (const int pad = NumberAfterPrefix(name, "NUMPAD"); pad >= 0 && pad <= 9) return VK_NUMPAD0 + pad;
    for (const NamedKey& key : kNamedKeys) {
        if (EqualsIgnoringCase(name, key.name)) return key.vk;
    }
    return 0;
}

}  // namespace kelvo::win
