/*
 * Updates the clock's script variables, the day phase and the weather on each call of
 * UpdateTimeVariables, and on every third call runs a longer half-hour pass. That pass records the
 * active actors, plays the queued quit scenes, checks the run-time events and then compares actors
 * before and after: scripts of those that left are cleared, and those that appeared get their
 * script or next activity started. RefreshCount and ActiveBefore carry the state between calls,
 * and ClearRefreshState resets both.
 */
#include "behaviour/time_variables.h"
#include "behaviour/weather.h"

#include <cstdio>
#include <string>

#include "behaviour/activity_scheduler.h"
#include "behaviour/behaviour.h"
#include "behaviour/behaviour_hooks.h"
#include "behaviour/object_scripts.h"
#include "behaviour/object_scripts_support.h"
#include "behaviour/run_time_events.h"
#include "behaviour/subsystem_hooks.h"
#include "behaviour/synchronous_scenes.h"
#include "behaviour/time_words.h"
#include "core/logging.h"
#include "core/random.h"
#include "core/render_state.h"
#include "core/run_state.h"
#include "host/clock.h"
#include "world/day_clock.h"
#include "world/room_bkg_sprites.h"
#include "world/room_mad_files.h"
#include "world/world_records.h"

namespace kelvo {
namespace {

constexpr int kRefreshEvery = 3;  // ten-minute calls per refresh

// The result goes straight into "%s" formats, so a bad object or name number gives an empty
// string, never nullptr.
const char* NameOf(int objnr) {
    if (!ValidObjectNr(objnr)) return "";
    const int n = Object[objnr].NameIndex;
    return n >= 1 && n < static_cast<int>(ObjectName.size()) ? ObjectName[static_cast<size_t>(n)].c_str() : "";
}

const char* ScriptNameOf(int script) {
    return script >= 1 && script < static_cast<int>(ObjectScript.size())
               ? ObjectScript[static_cast<size_t>(script)].Name.c_str()
               : "";
}

bool ActorActive(int actindex) {
    return ValidActorNr(actindex) && ValidObjectNr(Actor[actindex].Object) && Object[Actor[actindex].Object].Active;
}

int LastActor() {
    // Clamped to the table, so loops up to this value stay inside Actor even if ActorMax is
    // larger; an empty table gives -1 and no iterations.
    return ActorMax < static_cast<int>(Actor.size()) ? ActorMax : static_cast<int>(Actor.size()) - 1;
}

void RememberActiveActors() {
    ActiveBefore = ActiveActorList{};
    // The pre-increment fills entries 1 to Count and leaves entry 0 unused; stopping at 25 keeps
    // the index inside the array of 26.
    for (int a = 1; a <= LastActor() && ActiveBefore.Count < C_ACTIVEBEFOREMAX; ++a)
        if (ActorActive(a)) ActiveBefore.Actor[static_cast<size_t>(++ActiveBefore.Count)] = a;
}

// The quit scenes queued by the previous check play now, before the check
// rebuilds the queue.
void PlayQueuedQuitScenes() {
    if (QuitSceneMax == 0) return;
    // Entries that get no scene stay 0, which PlayScenesToEnd skips, so the whole array can be
    // passed.
    int slots[C_QUITSCENEMAX + 1] = {};
    const int count = QuitSceneMax < C_QUITSCENEMAX ? QuitSceneMax : C_QUITSCENEMAX;
    for (int k = 1; k <= count; ++k) {
        if (DebugMode) LogPrintf("     UpdateTimeVariables - run Quit Scene %d\n", QuitScene[k].scene);
        QuitScene[k].slot = slots[k] = RunScene(QuitScene[k].scene, 0);
    }
    PlayScenesToEnd(slots, "UpdateTimeVariables()");
}

void StartAppearedActors(const ActiveActorList& before) {
    char line[kTraceLineSize];
    for (int u = 1; u <= LastActor(); ++u) {
        // An actor that was already active before the events keeps what it is doing; only one
        // missing from the earlier list is started.
        if (!ActorActive(u) || before.Holds(u)) continue;
        const int objnr = Actor[u].Object;
        const int script = Object[objnr].Script;
        if (script != 0) {
            std::snprintf(line, sizeof line, "CheckRunTimeEvents(): Actor added! %d [%s] has script %d '%s'", objnr,
                          NameOf(objnr), script, ScriptNameOf(script));
            Trace(line);
            StartObjectScript(objnr, script, 0);
        } else {
            std::snprintf(line, sizeof line, "CheckRunTimeEvents(): Actor added! NextActivity(%d) - Object: %s (%d)", u,
                          NameOf(objnr), objnr);
            Trace(line);
            NextActivity(u);
        }
    }
}

}  // namespace

void SetTimeVariables() {
    const std::string month = MonthName(NowTm.tm_mon);
    // tm_year counts from 1900, so 100 becomes "2000".
    const std::string year = std::to_string(NowTm.tm_year + 1900);
    SetVariableText(kDayVar, WeekdayName(NowTm.tm_wday));
    SetVariableText(kMonthVar, month);
    SetVariableText(kYearVar, year);
    SetVariableText(kTimeVar, TimeInWords(NowTm));
    SetVariableText(kDateVar, DatePhrase(NowTm, month, year));
}

bool ActiveActorList::Holds(int actindex) const {
    for (int k = 1; k <= Count; ++k)
        if (Actor[static_cast<size_t>(k)] == actindex) return true;
    return false;
}

int AgeOfDay(int dayNr) {
    // Integer division: days 0 to 299 give 18, day 300 gives 19.
    return dayNr / 300 + 18;
}

void ClearRefreshState() {
    RefreshCount = 0;
    ActiveBefore = ActiveActorList{};
}

void UpdateTimeVariables() {
    const bool phaseChanged = RefreshClock();
    SetTimeVariables();
    DriftDrone();
    if (phaseChanged) LoadMadFile();
    UpdateWeather();
    HalfHourRefresh();
}

void HalfHourRefresh() {
    // The first two calls after a reset return here; the third raises the count to 3 and goes on,
    // and the count is set back to 0 below.
    if (++RefreshCount < kRefreshEvery) return;
    char line[kTraceLineSize];
    const std::time_t now = win::CalendarTime();
    NowTm = win::LocalTime(now);
    std::snprintf(line, sizeof line, "\n30 mins - %s", TimeInWords(NowTm).c_str());
    Trace(line);

    DayNr = DaysSinceFirstRun(now);
    SetVariableText(kAgeVar, std::to_string(AgeOfDay(DayNr)));
    // Activities with a CountMax start counting from 0 again each half hour; those with CountMax 0
    // are left alone.
    for (int i = 1; i <= ActivityMax && i < static_cast<int>(Activity.size()); ++i)
        if (Activity[static_cast<size_t>(i)].CountMax != 0) Activity[static_cast<size_t>(i)].Count = 0;

    RefreshCount = 0;
    // Must come before the quit scenes and the event check, because the later steps find out who
    // left or appeared by comparing against this list.
    RememberActiveActors();
    const ActiveActorList before = ActiveBefore;
    PlayQueuedQuitScenes();

    Trace("     CheckRunTimeEvents()");
    CheckRunTimeEvents(false);
    Trace("     AdjustForNewActors()");
    AdjustForNewActors();
    StartAppearedActors(before);

    SetupScrBkgSprites();
    Trace("30 mins - END\n");
}

void AdjustForNewActors() {
    // First pass, by actor: one that was active before and no longer is loses the script slots it
    // owns.
    for (int k = 1; k <= ActiveBefore.Count; ++k) {
        const int a = ActiveBefore.Actor[static_cast<size_t>(k)];
        if (ActorActive(a)) continue;
        for (int psn = 1; psn <= PlayObjectScriptMax; ++psn) {
            if (PlayObjectScript[psn].scriptnr == 0 || PlayObjectScript[psn].OwnerActor != a) continue;
            if (DebugMode)
                LogPrintf("     AdjustForNewActors(): actindex=%d (%s) no longer active - ClearPlayObjectScript(%d)\n",
                          a, NameOf(Actor[a].Object), psn);
            ClearPlayObjectScript(psn);
        }
    }
    // Second pass, by owning object, whether or not it was in the earlier list. Objects of kind 2
    // are exempt and keep their scripts while inactive.
    for (int psn = 1; psn <= PlayObjectScriptMax; ++psn) {
        const int owner = PlayObjectScript[psn].OwnedByObject;
        if (PlayObjectScript[psn].scriptnr == 0 || !ValidObjectNr(owner)) continue;
        if (Object[owner].Kind == 2 || Object[owner].Active) continue;
        if (DebugMode)
            LogPrintf("     AdjustForNewActors(): objnr=%d (%s) no longer active - ClearPlayObjectScript(%d)\n", owner,
                      NameOf(owner), psn);
        ClearPlayObjectScript(psn);
    }
    // Runs on every refresh, even when nobody left, so the view returns to actor 1 each time.
    FollowActor = 1;
    FollowObject = ValidActorNr(1) ? Actor[1].Object : 0;
    if (BehaviourHooks.FollowReset) BehaviourHooks.FollowReset();
}

}  // namespace kelvo
