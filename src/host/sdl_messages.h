// SDL events -> window messages. Kept apart from the queue so the mapping can
// be checked with hand-made events, without a display.
#pragma once
#include <vector>

#include "host/win_messages.h"

union SDL_Event;

namespace kelvo::win {

struct EventContext {
    HWND window = nullptr;
    // Client size the program was created with; mouse positions are reported
    // in it, so a window the user resized still maps onto the same coordinates.
    int logicalWidth = 0;
    int logicalHeight = 0;
    // Current size of the window in SDL's window coordinates.
    int windowWidth = 0;
    int windowHeight = 0;
};

// Appends the messages that one SDL event stands for (none for events the
// program does not care about).
void TranslateSdlEvent(const SDL_Event& event, const EventContext& context, std::vector<MSG>& out);

// Context of the current window; false when no window exists.
bool CurrentEventContext(EventContext& context);

}  // namespace kelvo::win
