// The message queue: SDL events and scripted input enter here, the window
// procedure is called from here.
#include <SDL2/SDL.h>

#include <algorithm>
#include <climits>
#include <deque>
#include <string>
#include <vector>

#include "host/automation.h"
#include "host/clock.h"
#include "host/message_builders.h"
#include "host/sdl_messages.h"
#include "host/virtual_keys.h"
#include "host/window.h"

namespace kelvo::win {

namespace {

WNDPROC windowProc = nullptr;
std::string windowClass;

std::deque<MSG> queue;

struct ScriptedInput {
    std::vector<InputEvent> events;  // sorted by time
    std::vector<std::string> shots;  // files of the shot events; a shot message's wParam indexes this
    std::size_t next = 0;
    // The program found the queue empty since the last event was moved in: a
    // next-pass event may follow now.
    bool drained = true;
    bool started = false;
    unsigned origin = 0;  // timeGetTime() when the first pump after scheduling ran
};
ScriptedInput scripted;

bool keyHeld[256] = {};

void TrackKeys(const MSG& msg) {
    auto set = [](WPARAM vk, bool held) {
        if (vk < 256) keyHeld[vk] = held;
    };
    switch (msg.message) {
        case WM_KEYDOWN:
            set(msg.wParam, true);
            break;
        case WM_KEYUP:
            set(msg.wParam, false);
            break;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            set(VK_LBUTTON, true);
            break;
        case WM_LBUTTONUP:
            set(VK_LBUTTON, false);
            break;
        case WM_RBUTTONDOWN:
        case WM_RBUTTONDBLCLK:
            set(VK_RBUTTON, true);
            break;
        case WM_RBUTTONUP:
            set(VK_RBUTTON, false);
            break;
        case WM_MBUTTONDOWN:
            set(VK_MBUTTON, true);
            break;
        case WM_MBUTTONUP:
            set(VK_MBUTTON, false);
            break;
        default:
            break;
    }
}

HWND CurrentWindow() {
    EventContext context;
    return CurrentEventContext(context) ? context.window : nullptr;
}

void Enqueue(MSG msg) {
    if (!msg.hwnd) msg.hwnd = CurrentWindow();
    TrackKeys(msg);
    queue.push_back(msg);
}

bool VideoReady() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

void EnqueueSdlEvent(const SDL_Event& event) {
    EventContext context;
    CurrentEventContext(context);
    std::vector<MSG> messages;
    TranslateSdlEvent(event, context, messages);
    for (const MSG& msg : messages) Enqueue(msg);
}

void PumpSdlEvents() {
    if (!VideoReady()) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) EnqueueSdlEvent(event);
}

// Milliseconds of script time that have passed.
unsigned ScriptElapsed() {
    if (!scripted.started) {
        scripted.started = true;
        scripted.origin = timeGetTime();
    }
    return timeGetTime() - scripted.origin;  // unsigned: right across a wrap of the counter
}

// The next event is due by its time but waits for the queue to be drained.
bool NextHeldBack() {
    return scripted.events[scripted.next].nextPass && !scripted.drained;
}

void MoveDueInput() {
    if (scripted.next >= scripted.events.size()) return;
    const unsigned elapsed = ScriptElapsed();
    while (scripted.next < scripted.events.size() && scripted.events[scripted.next].atMs <= elapsed) {
        if (NextHeldBack()) break;
        Enqueue(scripted.events[scripted.next].msg);
        scripted.drained = false;
        ++scripted.next;
    }
}

// Nothing queued: wait until something can be taken. Returns false when
// nothing can ever arrive.
bool WaitForInput() {
    if (InputPending()) {
        // Waiting with an empty queue is a pass of its own for a held-back event.
        scripted.drained = true;
        const unsigned elapsed = ScriptElapsed();
        const unsigned due = scripted.events[scripted.next].atMs;
        const unsigned wait = due > elapsed ? due - elapsed : 0;
        if (ClockIsVirtual()) {
            // Virtual time only moves when told to; waiting for the next
            // scripted event is exactly the time that passes meanwhile.
            AdvanceVirtualClock(wait);
        } else if (VideoReady()) {
            SDL_Event event;
            if (SDL_WaitEventTimeout(&event, static_cast<int>(std::min<unsigned>(wait, INT_MAX)))) {
                EnqueueSdlEvent(event);
            }
        } else {
            SDL_Delay(wait);
        }
        return true;
    }
    if (!VideoReady()) return false;
    SDL_Event event;
    if (!SDL_WaitEvent(&event)) return false;
    EnqueueSdlEvent(event);
    return true;
}

}  // namespace

bool RegisterClass(const char* className, WNDPROC proc) {
    if (!proc) return false;
    windowClass = className ? className : "";
    windowProc = proc;
    return true;
}

bool PeekMessage() {
    PumpSdlEvents();
    MoveDueInput();
    if (!queue.empty()) return true;
    // The caller ends its pass on this answer, so held-back input may come next time.
    scripted.drained = true;
    return false;
}

bool GetMessage(MSG& msg) {
    for (;;) {
        PumpSdlEvents();
        MoveDueInput();
        if (!queue.empty()) {
            msg = queue.front();
            queue.pop_front();
            return msg.message != WM_QUIT;
        }
        if (!WaitForInput()) {
            msg = MSG{CurrentWindow(), WM_QUIT, 0, 0};
            return false;
        }
    }
}

void TranslateMessage(const MSG& msg) {
    if (msg.message != WM_KEYDOWN) return;
    switch (msg.wParam) {
        case VK_BACK:
        case VK_TAB:
        case VK_RETURN:
        case VK_ESCAPE:
            queue.push_front(CharMessage(msg.hwnd, static_cast<unsigned char>(msg.wParam)));
            break;
        default:
            break;
    }
}

LRESULT DispatchMessage(const MSG& msg) {
    if (windowProc) return windowProc(msg.hwnd, msg.message, msg.wParam, msg.lParam);
    return DefWindowProc(msg.hwnd, msg.message, msg.wParam, msg.lParam);
}

LRESULT DefWindowProc(HWND, unsigned, WPARAM, LPARAM) {
    return 0;
}

void PostQuitMessage() {
    Enqueue(MSG{nullptr, WM_QUIT, 0, 0});
}

void PostMessage(const MSG& msg) {
    Enqueue(msg);
}

short GetAsyncKeyState(int virtualKey) {
    if (virtualKey < 0 || virtualKey >= 256) return 0;
    return keyHeld[virtualKey] ? static_cast<short>(0x8000) : 0;
}

void ScheduleInput(std::vector<InputEvent> events) {
    std::stable_sort(events.begin(), events.end(),
                     [](const InputEvent& a, const InputEvent& b) { return a.atMs < b.atMs; });
    scripted = ScriptedInput{};
    for (std::size_t i = 0; i < events.size(); ++i) {
        InputEvent& event = events[i];
        if (event.msg.message != WM_SCRIPTED_SHOT) continue;
        event.msg.wParam = scripted.shots.size();
        scripted.shots.push_back(std::move(event.shotFile));
        // A shot shows the frame of its own pass, so what follows it waits
        // for the next one.
        if (i + 1 < events.size()) events[i + 1].nextPass = true;
    }
    scripted.events = std::move(events);
}

const char* ScriptedShotFile(WPARAM shot) {
    return shot < scripted.shots.size() ? scripted.shots[shot].c_str() : nullptr;
}

bool InputPending() {
    return scripted.next < scripted.events.size();
}

void ResetMessageQueue() {
    queue.clear();
    scripted = ScriptedInput{};
    std::fill(std::begin(keyHeld), std::end(keyHeld), false);
}

}  // namespace kelvo::win
