/*
 * Holds the process's single SDL window and picks the video driver under it. CreateWindow starts
 * video on the display or offscreen and then makes the window; AdoptWindow wraps a window made
 * elsewhere and has no offscreen path. Both record the window and its logical size in file-level
 * state, which CurrentEventContext reports. Both refuse while a window is recorded, so
 * DestroyWindow has to come before a second one.
 */
#include "host/window.h"

#include <SDL2/SDL.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "host/display.h"
#include "host/env_values.h"
#include "host/sdl_messages.h"

namespace kelvo::win {

namespace {

SDL_Window* mainWindow = nullptr;
// Follows SetActiveWindow calls, not SDL's own focus.
HWND activeWindow = nullptr;
// The size at creation or adoption. A later resize leaves it alone, while CurrentEventContext
// reads the current window size beside it.
int logicalWidth = 0;
int logicalHeight = 0;

constexpr char kOffscreenDriver[] = "offscreen";

bool VideoReady() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

bool StartVideo(bool offscreen) {
    // Override priority beats SDL_VIDEODRIVER in the environment, which would otherwise win over
    // the hint.
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, kOffscreenDriver, SDL_HINT_OVERRIDE);
    return SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
}

void StopVideo() {
    // The same flags as in StartVideo: SDL counts the starts of each subsystem and wants a quit
    // for each.
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// Call it right after the failure, since another SDL call may replace the SDL_GetError text.
void ReportSdlFailure(const char* what) {
    std::string line = std::string("kelvo: ") + what + ": " + SDL_GetError() + "\n";
    std::fputs(line.c_str(), stderr);
}

// The engine creates its 3.3 core context on the window later; the
// attributes have to be in place before the window exists.
void RequestGlContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

SDL_Window* MakeWindow(const char* title, bool windowed, int width, int height) {
    RequestGlContext();
    // Windowed, the window stays hidden until ShowWindow, as a classic
    // overlapped window does; full screen it is a visible maximised pop-up.
    const Uint32 flags = SDL_WINDOW_OPENGL | (windowed ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN
                                                       : static_cast<Uint32>(SDL_WINDOW_FULLSCREEN_DESKTOP));
    return SDL_CreateWindow(title ? title : "", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height, flags);
}

}  // namespace

// Looks at the driver in use, not the one requested; false before video starts.
bool IsOffscreen() {
    if (!VideoReady()) return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::strcmp(driver, kOffscreenDriver) == 0;
}

HWND CreateWindow(const char* title, bool windowed, int width, int height) {
    if (mainWindow) return nullptr;  // one window per process
    if (!VideoReady()) {
        const char* requested = EnvText("SDL_VIDEODRIVER");
        // Without a display, or when the user names the offscreen driver, the display is not tried
        // at all.
        const bool offscreenOnly = !DisplayAvailable() || (requested && std::strcmp(requested, kOffscreenDriver) == 0);
        if (!StartVideo(offscreenOnly)) {
            if (offscreenOnly) {
                ReportSdlFailure("no video driver");
                return nullptr;
            }
            ReportSdlFailure("display unusable, running offscreen");
            if (!StartVideo(true)) {
                ReportSdlFailure("no video driver");
                return nullptr;
            }
        }
    }
    SDL_Window* window = MakeWindow(title, windowed, width, height);
    // Video can start on a display that then refuses an OpenGL window. The driver cannot change
    // while video runs, so video is stopped and started offscreen for one more try.
    if (!window && !IsOffscreen()) {
        ReportSdlFailure("window creation failed on the display, running offscreen");
        StopVideo();
        if (StartVideo(true)) window = MakeWindow(title, windowed, width, height);
    }
    if (!window) {
        ReportSdlFailure("window creation failed");
        return nullptr;
    }
    // Recorded only on success, so a failed call does not block the next one.
    mainWindow = window;
    logicalWidth = width;
    logicalHeight = height;
    // Lets SDL send typed text as events; DestroyWindow turns it off again.
    SDL_StartTextInput();
    return window;
}

HWND AdoptWindow(unsigned long nativeWindow, int& width, int& height) {
    // Every failure below returns with the size at 0 by 0.
    width = height = 0;
    if (mainWindow) return nullptr;  // one window per process
    if (!DisplayAvailable()) {
        std::fputs("kelvo: no display to draw the given window on\n", stderr);
        return nullptr;
    }
    // The given window belongs to the display named by DISPLAY: no offscreen fall-back.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
    // The X server may turn a connection away now and then: a few tries.
    for (int attempt = 0; attempt < 5 && !VideoReady(); ++attempt)
        if (!StartVideo(false)) SDL_Delay(20);
    // Five failed starts with 20 ms after each take at least 100 ms before this gives up.
    if (!VideoReady()) {
        ReportSdlFailure("no X display");
        return nullptr;
    }
    RequestGlContext();
    // SDL prepares a foreign window for OpenGL only with this hint, and reads it during
    // SDL_CreateWindowFrom.
    SDL_SetHint(SDL_HINT_VIDEO_FOREIGN_WINDOW_OPENGL, "1");
    SDL_Window* window = SDL_CreateWindowFrom(reinterpret_cast<const void*>(static_cast<std::uintptr_t>(nativeWindow)));
    if (!window) {
        ReportSdlFailure("the given window cannot be used");
        return nullptr;
    }
    // The window's maker chose its size, so it is read back and becomes the logical size.
    SDL_GetWindowSize(window, &width, &height);
    mainWindow = window;
    logicalWidth = width;
    logicalHeight = height;
    return window;
}

void DestroyWindow(HWND window) {
    if (!window) return;
    // The handles are forgotten before SDL frees the window, so no later call here reaches it
    // through them. Video keeps running.
    if (window == mainWindow) {
        SDL_StopTextInput();
        mainWindow = nullptr;
    }
    if (window == activeWindow) activeWindow = nullptr;
    SDL_DestroyWindow(static_cast<SDL_Window*>(window));
}

void ShowWindow(HWND window) {
    if (window) SDL_ShowWindow(static_cast<SDL_Window*>(window));
}

void SetActiveWindow(HWND window) {
    // Null raises nothing and just clears the active window.
    if (window) SDL_RaiseWindow(static_cast<SDL_Window*>(window));
    activeWindow = window;
}

HWND GetActiveWindow() {
    return activeWindow;
}

void SetCursorVisible(bool visible) {
    if (VideoReady()) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void ClipCursor(bool confine) {
    if (mainWindow) SDL_SetWindowMouseGrab(mainWindow, confine ? SDL_TRUE : SDL_FALSE);
}

void GetClientSize(HWND window, int& width, int& height) {
    width = 0;
    height = 0;
    // Drawable pixels, which can outnumber the window units of SDL_GetWindowSize on a high-density
    // display; a null window gives 0 by 0.
    if (window) SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(window), &width, &height);
}

bool CurrentEventContext(EventContext& context) {
    if (!mainWindow) return false;
    context.window = mainWindow;
    context.logicalWidth = logicalWidth;
    context.logicalHeight = logicalHeight;
    SDL_GetWindowSize(mainWindow, &context.windowWidth, &context.windowHeight);
    return true;
}

}  // namespace kelvo::win
