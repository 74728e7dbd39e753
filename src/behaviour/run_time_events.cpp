/*
 * Runs one check over the RunTimeEvent table in index order: Qualifies filters the events and Fire
 * starts the scene and scripts of those that pass. Scene slots are collected per event in
 * TheScripts.EventSceneSlots and played to their end after the whole table has been handled. The
 * quit-scene queue is emptied at the start, so it reflects the latest check alone.
 */
#include "behaviour/run_time_events.h"

#include <cstdio>
#include <vector>

#include "behaviour/behaviour.h"
#include "behaviour/object_scripts.h"
#include "behaviour/script_state.h"
#include "behaviour/object_scripts_support.h"
#include "behaviour/synchronous_scenes.h"
#include "core/logging.h"
#include "core/random.h"
#include "core/run_state.h"
#include "platform/saved_state.h"
#include "world/conditions.h"
#include "world/date_window.h"
#include "world/day_clock.h"
#include "world/world_records.h"

namespace kelvo {
namespace {

bool Qualifies(const RunTimeEventRecord& event, bool atRoomLoad) {
    if (event.AtRoomLoadOnly && !atRoomLoad) return false;
    if (event.Condition != 0 && !ConditionTrue(event.Condition)) return false;
    if (event.DayMin != 0 && DayNr < event.DayMin) return false;
    // tm_mon counts months from 0, hence the + 1.
    if (!InDateWindow(event.FromDay, event.FromMonth, event.ToDay, event.ToMonth, NowTm.tm_mday, NowTm.tm_mon + 1))
        return false;
    if (!AwayTestPasses(event.AwayMin, event.AwayMax, HoursAway, SavedGameLoaded)) return false;
    // One shared bit is enough; a PeriodMask of 0 never qualifies.
    if ((event.PeriodMask & TimeMask) == 0) return false;
    if (event.Once && event.Done) return false;
    // Chance 0 never fires and 100 always does.
    return event.Chance == 100 || Rnd(100) <= event.Chance;
}

void QueueQuitScene(int scene) {
    // A full queue drops the scene, while the rest of the event still fires.
    if (QuitSceneMax + 1 >= C_QUITSCENEMAX + 1) {
        if (DebugMode) LogText("> CheckRunTimeEvents(): Need to increase size of C_QUITSCENEMAX\n");
        return;
    }
    ++QuitSceneMax;
    QuitScene[QuitSceneMax] = QuitSceneEntry{scene, 0};
}

void Fire(int i, RunTimeEventRecord& event, int& sceneSlot) {
    if (event.Scene != 0) {
        if (DebugMode) LogPrintf("CheckRunTimeEvents() i=%d: RunScene(%d,0)\n", i, event.Scene);
        sceneSlot = RunScene(event.Scene, 0);
    }
    if (event.QuitScene != 0) QueueQuitScene(event.QuitScene);
    for (int k = 1; k <= event.PairMax && k <= C_SCRIPTPAIRMAX; ++k) {
        const int objnr = event.ScriptObject[static_cast<size_t>(k)];
        const int script = event.Script[static_cast<size_t>(k)];
        if (!ValidObjectNr(objnr)) continue;
        Object[objnr].Script = script;
        if (DebugMode)
            LogPrintf("CheckRunTimeEvents(): i=%d, k=%d,  StartObjectScript(%d,%d,0)\n", i, k, objnr, script);
        StartObjectScript(objnr, script, 0);
        // Written after the start, so this value stands whatever StartObjectScript left there.
        Object[objnr].ScriptState = event.Once ? 1 : 0;
    }
    if (event.Once) event.Done = true;
}

}  // namespace

bool AwayTestPasses(int awayMin, int awayMax, int hoursAway, bool savedGameLoaded) {
    // Has to come before the zero tests: (-1, 0) passes here even without a saved game.
    if (awayMin == -1 || awayMax == -1) return true;
    if (awayMin == 0 && awayMax == 0) return true;
    if (!savedGameLoaded) return false;
    // With a saved game, (0, 12) passes at 12 hours and fails at 13, (24, 0) passes from 24 on,
    // and (6, 12) includes both ends.
    if (awayMin == 0) return hoursAway <= awayMax;
    if (awayMax == 0) return hoursAway >= awayMin;
    return awayMin <= hoursAway && hoursAway <= awayMax;
}

void CheckRunTimeEvents(bool atRoomLoad) {
    QuitSceneMax = 0;
    if (DebugMode) LogPrintf("CheckRunTimeEvents(): RunTimeEventMax=%d\n", RunTimeEventMax);
    // Index 0 is unused, so the last valid index is size - 1. An empty table gives -1, for which
    // the slots below still get their entry 0.
    const int count = RunTimeEventMax < static_cast<int>(RunTimeEvent.size())
                          ? RunTimeEventMax
                          : static_cast<int>(RunTimeEvent.size()) - 1;
    auto& slots = TheScripts.EventSceneSlots;
    slots.assign(static_cast<size_t>(count < 0 ? 1 : count + 1), 0);
    for (int i = 1; i <= count; ++i) {
        RunTimeEventRecord& event = RunTimeEvent[static_cast<size_t>(i)];
        // Each event is tested only when its turn comes, after the earlier ones have fired.
        if (!event.Enabled || !Qualifies(event, atRoomLoad)) continue;
        Fire(i, event, slots[static_cast<size_t>(i)]);
    }
    PlayScenesToEnd(slots, "CheckRunTimeEvents()");
}

void CheckRoomLoadEvents() {
    CheckRunTimeEvents(true);
}

int RunTimeEventSceneSlot(int event) {
    const auto& slots = TheScripts.EventSceneSlots;
    // The bound is the size of the slot list, so a number beyond the latest check gives 0.
    return event >= 1 && event < static_cast<int>(slots.size()) ? slots[static_cast<size_t>(event)] : 0;
}

}  // namespace kelvo
