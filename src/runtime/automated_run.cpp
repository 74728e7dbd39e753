/*
 * Counts finished passes against the requested number and, on the last one, saves the drawn frame
 * and ends the session.
 */
#include "runtime/automated_run.h"

#include <string>

#include "platform/engine_binding.h"
#include "session/session_end.h"

namespace kelvo {

namespace {

long g_frames = 0;  // 0: run until quit
std::string g_shotFile;
long g_passes = 0;

// g_passes counts finished passes, so with g_frames = 3 the third pass, entered at 2, is the last.
bool LastAutomatedPass() {
    return g_frames > 0 && g_passes + 1 >= g_frames;
}

}  // namespace

void StartAutomatedRun(const win::Automation& automation) {
    g_frames = automation.frames;
    g_shotFile = automation.shotFile;
    g_passes = 0;
}

void ShotBeforeFlip() {
    if (LastAutomatedPass() && !g_shotFile.empty()) QX_SaveScreenPNG(g_shotFile.c_str());
}

void AutomationAfterPass() {
    const bool last = LastAutomatedPass();
    ++g_passes;
    if (last) Quit();
}

}  // namespace kelvo
