// The window, its procedure and message pump, hot keys, the typed line and the
// options menu and help screen.
#pragma once
#include "host/win_messages.h"

namespace kelvo {

bool RegisterWindowClass();
win::HWND CreateMainWindow();

win::LRESULT WndProc(win::HWND window, unsigned message, win::WPARAM wParam, win::LPARAM lParam);
void MessagePump();

void HotKeys();
void MenuKeys();
void OptionsMenuStep();
void HelpStep();

// Clears the typed line, the key table, the character queue and the pointer state.
void ClearInputState();

// A key pressed since the last poll: true when KeyState is 2 (released), which
// is then set back to 0 so a short tap is seen once.
bool KeyTapped(int virtualKey);

}  // namespace kelvo
