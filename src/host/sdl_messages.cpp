/*
 * Translates one SDL event into the window messages it stands for, appending them to the caller's
 * list. Mouse positions are scaled from the window's current size to the logical size in the
 * context; keys, text and focus changes need only its window handle. Nothing is kept between
 * calls, so the result depends on the event and context alone.
 */
#include "host/sdl_messages.h"

#include <SDL2/SDL_events.h>

#include "host/message_builders.h"
#include "host/utf8.h"
#include "host/virtual_keys.h"

namespace kelvo::win {

namespace {

int ScaleCoordinate(int value, int logical, int actual) {
    // A size of zero, as in a default EventContext, leaves the coordinate unscaled and avoids a
    // division by zero.
    if (actual <= 0 || logical <= 0) return value;
    // The product is formed in long long so it cannot overflow int. With a logical width of 640 in
    // a 1280 wide window, x = 1000 becomes 500.
    return static_cast<int>(static_cast<long long>(value) * logical / actual);
}

MSG PointerMessage(const EventContext& context, unsigned message, int x, int y) {
    return MouseMessage(context.window, message, ScaleCoordinate(x, context.logicalWidth, context.windowWidth),
                        ScaleCoordinate(y, context.logicalHeight, context.windowHeight));
}

// Button-down message for an SDL button; the classic platform reports every
// second click in quick succession as a double click instead of a press.
unsigned ButtonDownMessage(Uint8 button, Uint8 clicks) {
    // SDL keeps counting quick clicks: 1 and 3 are presses, 2 and 4 are double clicks.
    const bool secondClick = clicks >= 2 && clicks % 2 == 0;
    switch (button) {
        case SDL_BUTTON_LEFT:
            return secondClick ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN;
        case SDL_BUTTON_RIGHT:
            return secondClick ? WM_RBUTTONDBLCLK : WM_RBUTTONDOWN;
        case SDL_BUTTON_MIDDLE:
            // The middle button reports a plain press whatever the click count.
            return WM_MBUTTONDOWN;
        default:
            // Zero stands for a button without a message; the caller tests for it and appends
            // nothing.
            return 0;
    }
}

unsigned ButtonUpMessage(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return WM_LBUTTONUP;
        case SDL_BUTTON_RIGHT:
            return WM_RBUTTONUP;
        case SDL_BUTTON_MIDDLE:
            return WM_MBUTTONUP;
        default:
            return 0;
    }
}

}  // namespace

void TranslateSdlEvent(const SDL_Event& event, const EventContext& context, std::vector<MSG>& out) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const int vk = VirtualKeyFromSdl(event.key.keysym.sym);
            // Keys without a virtual key code are dropped, both down and up.
            if (vk == 0) return;
            // Auto-repeat arrives as further key-downs, as on the classic platform.
            out.push_back(KeyMessage(context.window, event.type == SDL_KEYDOWN, vk, event.key.repeat != 0));
            return;
        }
        case SDL_TEXTINPUT:
            for (char c : Utf8ToLatin1(event.text.text)) {
                // One text event can carry several characters, each becoming its own message. The
                // cast keeps Latin-1 codes above 127 positive where char is signed.
                out.push_back(CharMessage(context.window, static_cast<unsigned char>(c)));
            }
            return;
        case SDL_MOUSEMOTION:
            out.push_back(PointerMessage(context, WM_MOUSEMOVE, event.motion.x, event.motion.y));
            return;
        case SDL_MOUSEBUTTONDOWN:
            if (unsigned message = ButtonDownMessage(event.button.button, event.button.clicks)) {
                out.push_back(PointerMessage(context, message, event.button.x, event.button.y));
            }
            return;
        case SDL_MOUSEBUTTONUP:
            if (unsigned message = ButtonUpMessage(event.button.button)) {
                out.push_back(PointerMessage(context, message, event.button.x, event.button.y));
            }
            return;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    // wParam tells the direction: 1 when focus arrives, 0 when it leaves.
                    out.push_back(MSG{context.window, WM_ACTIVATEAPP, 1, 0});
                    return;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    out.push_back(MSG{context.window, WM_ACTIVATEAPP, 0, 0});
                    return;
                case SDL_WINDOWEVENT_CLOSE:
                    out.push_back(MSG{context.window, WM_CLOSE, 0, 0});
                    return;
                default:
                    return;
            }
        case SDL_QUIT:
            // Unlike WM_CLOSE, which reaches the window procedure as an ordinary message, WM_QUIT
            // makes GetMessage return false.
            out.push_back(MSG{context.window, WM_QUIT, 0, 0});
            return;
        default:
            return;
    }
}

}  // namespace kelvo::win
