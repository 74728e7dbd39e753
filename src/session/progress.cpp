/*
 * Redraws the loading screen as files are opened. ProgressInit fills the one shared record and
 * switches it on, ProgressFileOpened then advances it through ProgressStep, and ProgressStop
 * switches it off, after which opened files no longer draw anything.
 */
#include "session/progress.h"

#include <cstring>

#include "host/stop_signals.h"
#include "platform/engine_binding.h"
#include "session/session_end.h"
#include "session/window_input.h"

namespace kelvo {

namespace {

// An `expected` of 0 means a background without a bar; `x` and `y` both 0 ask for a centred bar
// near the bottom.
struct LoadingProgress {
    win::HWND window = nullptr;
    int font = 0;
    int background = 0;
    int x = 0;
    int y = 0;
    int expected = 0;
    int step = 0;
    bool active = false;
};

LoadingProgress g_progress;

}  // namespace

// Step 7 of 20 gives 17.5, cut to 17 "$" and followed by 33 "*". Steps past the expected count
// stay at 50, so the two fills together always cover exactly 50 characters before the end mark.
void ProgressBarText(int step, int expectedSteps, char (&bar)[51]) {
    int n = expectedSteps != 0 ? static_cast<int>(static_cast<double>(step) / expectedSteps * 50.0) : 0;
    if (n > 50) n = 50;
    if (n < 0) n = 0;
    std::memset(bar, '$', static_cast<size_t>(n));
    std::memset(bar + n, '*', static_cast<size_t>(50 - n));
    bar[50] = '\0';
}

void ProgressInit(win::HWND window, int font, int background, int x, int y, int expectedSteps) {
    g_progress = {window, font, background, x, y, expectedSteps, 0, true};
}

void ProgressStep() {
    QX_ClearObjects();
    QX_DrawBkg(g_progress.background, 0, 0);
    ++g_progress.step;
    if (g_progress.expected != 0) {
        char bar[51];
        ProgressBarText(g_progress.step, g_progress.expected, bar);
        // The measured width is reduced by the same 0.4 that is passed to QX_AddText2 below; the
        // two must change together or the bar is no longer centred.
        const int w = static_cast<int>(QX_TextLenFont(bar, g_progress.font) * 0.4);
        int x = g_progress.x;
        int y = g_progress.y;
        if (x == 0 && y == 0) {
            x = (640 - w) / 2;
            y = 448;
        }
        QX_AddText2(g_progress.font, static_cast<float>(x), static_cast<float>(y), 0.4f, 0.7f, bar);
    }
    QX_DrawObjects();
    QX_PageFlip(g_progress.window);
}

void ProgressStop() {
    g_progress.step = 0;
    g_progress.active = false;
}

bool ProgressActive() {
    return g_progress.active;
}

void ProgressFileOpened() {
    if (!g_progress.active) return;
    // A stop request (SIGTERM from a screen-saver daemon) while the world loads
    // ends the program now instead of after the loading: there is nothing to save yet.
    if (win::StopRequested()) Quit();
    MessagePump();
    ProgressStep();
}

}  // namespace kelvo
