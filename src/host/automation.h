// Automation through environment variables, so that no command-line word is
// touched: KELVO_FRAMES (end after N passes), KELVO_SHOT (PNG of the last frame
// drawn), KELVO_INPUT (a script of timed input events, see docs/automation.md).
#pragma once
#include <string>
#include <vector>
#include "host/win_messages.h"

namespace kelvo::win {

// A scripted screenshot reaches the window procedure as this private message
// (the first application message number of the classic desktop plus one); its
// wParam names the file for ScriptedShotFile. The window procedure asks the
// engine for a PNG of the next frame drawn.
inline constexpr unsigned WM_SCRIPTED_SHOT = 0x8001;

struct InputEvent {
    unsigned atMs = 0;     // milliseconds after the first main-loop pass
    MSG msg;               // hwnd is filled in when the event is posted
    std::string shotFile;  // WM_SCRIPTED_SHOT only: the absolute file name
    // Held back until the program has found the queue empty once after the
    // event before it, that is until the next main-loop pass: the button-up of
    // a scripted click, so that the frame sees the button held as it does for
    // a real click (a press and release taken in one pass would be lost),
    // every shot and the event after a shot, so that a shot has its frame to
    // itself.
    bool nextPass = false;
};

struct Automation {
    long frames = 0;       // 0: run until quit
    std::string shotFile;  // empty: no screenshot
    std::vector<InputEvent> input;
};

// Parses an input script. Coordinates are in the 640 x 480 layout and are
// scaled to the given client size; shot file names are made absolute against
// the current working directory. Errors name the line; returns false on error.
bool ParseInputScript(const std::string& text, int clientWidth, int clientHeight, std::vector<InputEvent>& out,
                      std::string& error);

// True while scheduled input has not yet reached the queue.
bool InputPending();

// Reads the environment. An unreadable or malformed input script is reported
// on standard error and ignored.
Automation ReadAutomation(int clientWidth, int clientHeight);

// Hands parsed events to the message queue: from the next PeekMessage on, every
// event whose time has come (atMs <= timeGetTime() - the time of that first
// PeekMessage) is moved into the queue, so injected input takes the same path
// as real input. Times count from that first pump, so call this just before
// the main loop; events due at the same time keep their order.
void ScheduleInput(std::vector<InputEvent> events);

// The file of a WM_SCRIPTED_SHOT message (its wParam); nullptr for a number
// that names no scheduled shot.
const char* ScriptedShotFile(WPARAM shot);

}  // namespace kelvo::win
