// Virtual-key codes (the classic desktop numbering) and the translation from
// SDL key codes. KeyState and QX_KeyDown are indexed by these codes.
#pragma once

namespace kelvo::win {

enum : int {
    VK_LBUTTON = 0x01,
    VK_RBUTTON = 0x02,
    VK_MBUTTON = 0x04,
    VK_BACK = 0x08,
    VK_TAB = 0x09,
    VK_RETURN = 0x0D,
    VK_SHIFT = 0x10,
    VK_CONTROL = 0x11,
    VK_MENU = 0x12,
    VK_PAUSE = 0x13,
    VK_CAPITAL = 0x14,
    VK_ESCAPE = 0x1B,
    VK_SPACE = 0x20,
    VK_PRIOR = 0x21,
    VK_NEXT = 0x22,
    VK_END = 0x23,
    VK_HOME = 0x24,
    VK_LEFT = 0x25,
    VK_UP = 0x26,
    VK_RIGHT = 0x27,
    VK_DOWN = 0x28,
    VK_INSERT = 0x2D,
    VK_DELETE = 0x2E,
    // '0'..'9' are 0x30..0x39 and 'A'..'Z' are 0x41..0x5A.
    VK_NUMPAD0 = 0x60,
    VK_MULTIPLY = 0x6A,
    VK_ADD = 0x6B,
    VK_SUBTRACT = 0x6D,
    VK_DECIMAL = 0x6E,
    VK_DIVIDE = 0x6F,
    VK_F1 = 0x70,
    VK_F2,
    VK_F3,
    VK_F4,
    VK_F5,
    VK_F6,
    VK_F7,
    VK_F8,
    VK_F9,
    VK_F10,
    VK_F11,
    VK_F12,
    // Left control as reported by the left/right distinction; our window reports
    // both control keys as VK_CONTROL, so this one stays up.
    VK_LCONTROL = 0xA2,
};

// SDL_Keycode -> virtual key; 0 for keys without a code.
int VirtualKeyFromSdl(int sdlKeycode);

// Names used by input scripts ("F1", "ESCAPE", "LEFT", "A", ...) -> virtual key; 0 when unknown.
int VirtualKeyFromName(const char* name);

}  // namespace kelvo::win
