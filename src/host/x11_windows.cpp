#include "host/x11_windows.h"

#include <X11/Xlib.h>

namespace kelvo::win {

namespace {

int IgnoreXError(::Display*, XErrorEvent*) {
    return 0;
}

}  // namespace

unsigned long RootWindowId() {
    ::Display* display = XOpenDisplay(nullptr);
    if (!display) return 0;
    const unsigned long root = DefaultRootWindow(display);
    XCloseDisplay(display);
    return root;
}

bool WindowExists(unsigned long window) {
    ::Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    auto* previous = XSetErrorHandler(IgnoreXError);
    XWindowAttributes attributes{};
    const bool exists = XGetWindowAttributes(display, window, &attributes) != 0;
    XSync(display, False);
    XSetErrorHandler(previous);
    XCloseDisplay(display);
    return exists;
}

}  // namespace kelvo::win
