/*
 * Reads the default screen's root window id over a connection closed again before returning.
 */
#include "host/x11_root.h"

#include <X11/Xlib.h>

namespace kelvo::win {

unsigned long RootWindowId() {
    ::Display* display = XOpenDisplay(nullptr);
    if (!display) return 0;
    const unsigned long root = DefaultRootWindow(display);
    XCloseDisplay(display);
    return root;
}

}  // namespace kelvo::win
