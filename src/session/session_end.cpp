#include "session/session_end.h"

#include <cstdio>

#include "behaviour/behaviour.h"
#include "core/logging.h"
#include "core/run_state.h"
#include "host/clock.h"
#include "host/process.h"
#include "host/window.h"
#include "platform/audio.h"
#include "platform/engine_binding.h"
#include "platform/file_access.h"
#include "platform/saved_state.h"
#include "world/day_clock.h"

namespace kelvo {

namespace {

bool g_quitGuard = true;

void AppendTronLine(const char* text) {
    AppendToFile("tron.log", text);
}

// Whole minutes played; 0 when the session ended before the clock was read
// (a quit during loading), instead of a time measured from the epoch.
long PlayingMinutes() {
    if (StartTime == 0 || LastQuitTime < StartTime) return 0;
    return static_cast<long>((LastQuitTime - StartTime) / 60);
}

}  // namespace

int PlayQuitScenes() {
    int slots[C_QUITSCENEMAX + 1] = {};
    const int count = QuitSceneMax < C_QUITSCENEMAX ? QuitSceneMax : C_QUITSCENEMAX;
    for (int i = 1; i <= count; ++i) {
        if (DebugMode) {
            char line[64];
            std::snprintf(line, sizeof line, "QuitScene - run scene %d\n", QuitScene[i].scene);
            AppendTronLine(line);
        }
        slots[i] = RunScene(QuitScene[i].scene, 0);
    }
    if (count == 0) return 0;
    int steps = 0;
    bool playing = true;
    while (playing) {
        playing = false;
        for (int i = 1; i <= count; ++i)
            if (slots[i] != 0 && SceneSlotPlaying(slots[i])) playing = true;
        TickSceneScripts();
        if (++steps >= kQuitSceneStepLimit) {
            LogPrintf("WARNING: quit scenes still playing after %d steps; ending without them\n", steps);
            break;
        }
    }
    return steps;
}

bool EndSession() {
    if (!g_quitGuard) return false;
    g_quitGuard = false;

    if (Initialised) {
        if (DebugMode) DumpTrace("tron.log");
        LastQuitTime = win::CalendarTime();
        PlayQuitScenes();
        SaveGame1("save.001");
        SaveGame2("save.002");
    }
    if (DebugMode) {
        char line[128];
        std::snprintf(line, sizeof line, "Session Finished. Playing Time: %ld mins - QuitSceneMax=%d\n\n",
                      PlayingMinutes(), QuitSceneMax);
        AppendTronLine(line);
    }
    FreeSounds();
    win::ClipCursor(false);
    if (UseBank) DeleteTempFiles();
    RunRecordEnd();
    return true;
}

void Quit() {
    if (!EndSession()) return;
    Trace("Quit()");
    QX_Exit();
    win::DestroyWindow(MainWindow);
    win::ExitProcess(0);
}

void ResetQuitGuard() {
    g_quitGuard = true;
}

}  // namespace kelvo
