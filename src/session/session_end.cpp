/*
 * Ends a session in a fixed order: Quit calls EndSession, which plays the quit scenes, saves the
 * game and releases sound, the mouse clip and the temporary files, then Quit shuts the engine down
 * and ends the process. TheSession.Run.Ending lets only the first call through. Scenes and saving
 * depend on Initialised, so a session that ends during loading skips both.
 */
#include "session/session_end.h"

#include <algorithm>
#include <cstdio>
#include <span>

#include "behaviour/behaviour.h"
#include "behaviour/script_state.h"
#include "behaviour/synchronous_scenes.h"
#include "core/logging.h"
#include "core/run_state.h"
#include "host/clock.h"
#include "host/process.h"
#include "host/window.h"
#include "platform/audio.h"
#include "platform/engine_binding.h"
#include "platform/file_access.h"
#include "session/saved_game.h"
#include "world/day_clock.h"

namespace kelvo {

namespace {

void AppendTronLine(const char* text) {
    AppendToFile("tron.log", text);
}

// Whole minutes played; 0 when the session ended before the clock was read
// (a quit during loading), instead of a time measured from the epoch.
long PlayingMinutes() {
    if (StartTime == 0 || LastQuitTime < StartTime) return 0;
    // Integer division drops the rest: 179 seconds count as 2 minutes.
    return static_cast<long>((LastQuitTime - StartTime) / 60);
}

}  // namespace

int PlayQuitScenes() {
    // The clamp bounds the loop and slots; a negative QuitSceneMax plays nothing.
    const int count = std::clamp(QuitSceneMax, 0, C_QUITSCENEMAX);
    if (count == 0) return 0;
    int slots[C_QUITSCENEMAX] = {};
    for (int i = 1; i <= count; ++i) {
        if (DebugMode) {
            char line[64];
            std::snprintf(line, sizeof line, "QuitScene - run scene %d\n", QuitScene[i].scene);
            AppendTronLine(line);
        }
        slots[i - 1] = RunScene(QuitScene[i].scene, 0);
    }
    const int steps = PlayScenesToEnd(std::span<const int>(slots, static_cast<size_t>(count)), "Quit()");
    if (steps >= kQuitSceneStepLimit)
        LogPrintf("WARNING: quit scenes still playing after %d steps; the session ends without them\n", steps);
    return steps;
}

bool EndSession() {
    if (TheSession.Run.Ending) return false;
    // Set before the quit scenes run, so a Quit reached from inside one returns at once.
    TheSession.Run.Ending = true;

    if (Initialised) {
        if (DebugMode) DumpTrace("tron.log");
        // Read before the scenes, so PlayingMinutes leaves their length out.
        LastQuitTime = win::CalendarTime();
        PlayQuitScenes();
        SaveGame(SavePairIn(SaveFolder));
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

}  // namespace kelvo
