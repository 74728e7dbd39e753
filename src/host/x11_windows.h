// X windows of the display in $DISPLAY, looked at before SDL is given one:
// the root window for drawing on the desktop, and whether a window id that
// came from outside names a window at all.
#pragma once

namespace kelvo::win {

// The root window id of the default screen of $DISPLAY; 0 when the display
// cannot be opened.
unsigned long RootWindowId();

// True when the id names an existing window on $DISPLAY. A bad id would
// otherwise end the process in Xlib's default error handler, without a word
// of ours.
bool WindowExists(unsigned long window);

// From here on an X error no longer ends the process (Xlib's default): a
// window or drawable that went away (a screen-saver daemon destroys its window
// as it ends the hack) is a request to end in order (RequestStop), so the
// world is still saved; any other error is reported once and ignored.
void EndInOrderWhenTheWindowGoes();

}  // namespace kelvo::win
