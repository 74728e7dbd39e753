// Automation through environment variables, so that no command-line word is
// touched: KELVO_FRAMES (end after N passes), KELVO_SHOT (PNG of the last frame
// drawn), KELVO_INPUT (a script of timed input events, see docs/automation.md).
#pragma once
#include <string>
#include <vector>
#include "host/win_messages.h"

namespace kelvo::win {

struct InputEvent {
    unsigned atMs = 0;  // milliseconds after the first main-loop pass
    MSG msg;            // hwnd is filled in when the event is posted
};

struct Automation {
    long frames = 0;       // 0: run until quit
    std::string shotFile;  // empty: no screenshot
    std::vector<InputEvent> input;
};

// Parses an input script. Coordinates are in the 640 x 480 layout and are
// scaled to the given client size. Errors name the line; returns false on error.
bool ParseInputScript(const std::string& text, int clientWidth, int clientHeight, std::vector<InputEvent>& out,
                      std::string& error);

// Hands scripted input to the message queue. Times count from the first
// PeekMessage or GetMessage after this call, so call it just before the main
// loop; events due at the same time keep their order.
void ScheduleInput(std::vector<InputEvent> events);

// True while scheduled input has not yet reached the queue.
bool InputPending();

// Reads the environment. An unreadable or malformed input script is reported
// on standard error and ignored.
Automation ReadAutomation(int clientWidth, int clientHeight);

// Hands parsed events to the message queue: from the next PeekMessage on, every
// event whose time has come (atMs <= timeGetTime() - the time of that first
// PeekMessage) is moved into the queue, so injected input takes the same path
// as real input.
void ScheduleInput(std::vector<InputEvent> events);

}  // namespace kelvo::win
