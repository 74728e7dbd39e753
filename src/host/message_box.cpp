/*
 * Puts a message in an SDL dialog when somebody can close it, and otherwise writes it as one line
 * on standard error. The choice is made afresh on every call, so KeepMessagesOnStandardError
 * affects later messages only.
 */
#include "host/message_box.h"

#include <SDL2/SDL.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "host/clock.h"
#include "host/display.h"
#include "host/env_values.h"
#include "host/window.h"

namespace kelvo::win {

namespace {

bool messagesOnStandardError = false;

// An unattended run must never stop on a dialog nobody will close.
bool Unattended() {
    // The variable is read as well as the clock state, so a message raised before ConfigureClock
    // has run still counts as unattended.
    const char* clockMode = EnvText("KELVO_CLOCK");
    return ClockIsVirtual() || (clockMode && std::strcmp(clockMode, "virtual") == 0) || EnvText("KELVO_FRAMES") ||
           EnvText("KELVO_INPUT") || EnvText("KELVO_SHOT");
}

}  // namespace

void KeepMessagesOnStandardError() {
    messagesOnStandardError = true;
}

bool MessageBoxesAreShown() {
    return !messagesOnStandardError && DisplayAvailable() && !IsOffscreen() && !Unattended();
}

void MessageBox(const char* text, const char* caption) {
    const char* body = text ? text : "";
    const char* title = caption ? caption : "";
    if (MessageBoxesAreShown()) {
        auto* owner = static_cast<SDL_Window*>(GetActiveWindow());
        // Zero means SDL showed the dialog; on failure the text still goes to standard error
        // below.
        if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title, body, owner) == 0) return;
    }
    const std::string line = std::string(title) + ": " + body + "\n";
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
}

}  // namespace kelvo::win
