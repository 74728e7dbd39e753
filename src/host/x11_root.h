// The root window of the X display, for drawing on the desktop itself.
#pragma once

namespace kelvo::win {

// The root window id of the default screen of $DISPLAY; 0 when the display
// cannot be opened.
unsigned long RootWindowId();

}  // namespace kelvo::win
