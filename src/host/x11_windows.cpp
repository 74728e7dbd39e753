/*
 * Looks up X windows over short-lived connections of its own and sets how the process reacts to X
 * errors. Xlib has one error handler per process: WindowExists swaps it and puts the old one back,
 * EndInOrderWhenTheWindowGoes leaves its own in place.
 */
#include "host/x11_windows.h"

#include <X11/Xlib.h>
#include <unistd.h>

#include <cstdio>

#include "host/stop_signals.h"

namespace kelvo::win {

namespace {

// A connection the server turns away now and then (seen with Xvfb under
// quick successive connects) is tried again a few times before giving up.
::Display* OpenDisplay() {
    // At worst five tries with 20 ms after each, about 100 ms, then null.
    for (int attempt = 0; attempt < 5; ++attempt) {
        if (::Display* display = XOpenDisplay(nullptr)) return display;
        usleep(20000);
    }
    return nullptr;
}

int IgnoreXError(::Display*, XErrorEvent*) {
    return 0;
}

int EndOnLostWindow(::Display*, XErrorEvent* error) {
    static bool reported = false;
    // An error handler must not send X requests, so a lost window only sets the stop flag.
    if (error->error_code == BadWindow || error->error_code == BadDrawable) {
        RequestStop();
    } else if (!reported) {
        reported = true;
        std::fprintf(stderr, "kelvo: X error %d (request %d) ignored\n", error->error_code, error->request_code);
    }
    return 0;
}

}  // namespace

unsigned long RootWindowId() {
    ::Display* display = OpenDisplay();
    if (!display) return 0;
    const unsigned long root = DefaultRootWindow(display);
    XCloseDisplay(display);
    return root;
}

bool WindowExists(unsigned long window) {
    ::Display* display = OpenDisplay();
    if (!display) return false;
    auto* previous = XSetErrorHandler(IgnoreXError);
    XWindowAttributes attributes{};
    const bool exists = XGetWindowAttributes(display, window, &attributes) != 0;
    // Brings in outstanding errors while IgnoreXError is still installed.
    XSync(display, False);
    XSetErrorHandler(previous);
    XCloseDisplay(display);
    return exists;
}

void EndInOrderWhenTheWindowGoes() {
    XSetErrorHandler(EndOnLostWindow);
}

}  // namespace kelvo::win
