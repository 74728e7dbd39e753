// Building window messages the way the classic platform fills them, shared by
// the SDL event translation and the input scripts so both produce the same
// messages.
#pragma once
#include "host/win_messages.h"

namespace kelvo::win {

// Key messages: lParam holds a repeat count of 1; bit 30 is the previous key
// state (set for auto-repeat and for every key-up), bit 31 the transition
// state (set for key-up).
constexpr MSG KeyMessage(HWND window, bool down, int virtualKey, bool repeat = false) {
    LPARAM flags = 1;
    if (!down || repeat) flags |= LPARAM{1} << 30;
    if (!down) flags |= LPARAM{1} << 31;
    return MSG{window, down ? WM_KEYDOWN : WM_KEYUP, static_cast<WPARAM>(virtualKey), flags};
}

constexpr MSG CharMessage(HWND window, unsigned char c) {
    return MSG{window, WM_CHAR, c, 1};
}

constexpr MSG MouseMessage(HWND window, unsigned message, int x, int y) {
    return MSG{window, message, 0, MakeLParam(x, y)};
}

}  // namespace kelvo::win
