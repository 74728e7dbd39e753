// Virtual-key numbers (the classic desktop codes the program uses) to SDL scancodes.
#pragma once
#include <SDL.h>

namespace kelvo::qx {

// Letters, digits, F1-F12, arrows, escape, return, space, tab, backspace, page
// up/down, home and end. Shift and control are pairs and answered by QX_KeyDown
// itself. SDL_SCANCODE_UNKNOWN for any other code.
SDL_Scancode ScancodeForVirtualKey(int virtualKey);

}  // namespace kelvo::qx
