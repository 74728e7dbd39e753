/*
 * Chooses the next activity of a character, either from its routine or for a meeting with another
 * one. Both ways gather candidates from the Activity table, draw one at random and pass it to
 * StartActivity, which releases the participants of the owner's last activity before it freezes
 * the new ones and hands out scripts. Gathering is not free of effects: a limited activity uses up
 * one of its counts when it is listed, even if another is drawn. NextActivity also advances the
 * routine step, whose counters live in TheScripts.
 */
#include "behaviour/activity_scheduler.h"

#include <cstdio>
#include <vector>

#include "behaviour/actor_movement_encounters.h"
#include "behaviour/object_scripts.h"
#include "behaviour/script_state.h"
#include "behaviour/object_scripts_support.h"
#include "behaviour/subsystem_hooks.h"
#include "behaviour/walk_requests.h"
#include "core/logging.h"
#include "core/random.h"
#include "core/run_state.h"
#include "world/date_window.h"
#include "world/day_clock.h"
#include "world/world_records.h"

namespace kelvo {
namespace {

const char* NameOf(int objnr) {
    if (!ValidObjectNr(objnr)) return "";
    const int n = Object[objnr].NameIndex;
    return n >= 1 && n < static_cast<int>(ObjectName.size()) ? ObjectName[static_cast<size_t>(n)].c_str() : "";
}

bool ObjectActive(int objnr) {
    return ValidObjectNr(objnr) && Object[objnr].Active;
}

bool ValidActivity(int i) {
    // Checks the table size as well as ActivityMax, so it can serve as the loop condition of the
    // collectors.
    return i >= 1 && i <= ActivityMax && i < static_cast<int>(Activity.size());
}

// The candidates of one choice, in activity order.
class CandidateList {
public:
    bool Full() const { return count_ == C_CANDIDATEMAX; }
    // Entries start at index 1, which makes the count the index of the last one too. There is no
    // bounds check here, so Full must be asked first.
    void Add(int activity) { items_[static_cast<size_t>(++count_)] = activity; }
    int Count() const { return count_; }
    int operator[](int k) const { return items_[static_cast<size_t>(k)]; }
    // The first activity that did not fit is reported once per choice.
    void ReportOverflow(const char* routine, int activity) {
        if (overflowReported_) return;
        overflowReported_ = true;
        if (DebugMode)
            LogPrintf("> %s(): more than %d candidates, activity %d and later ones are ignored\n", routine,
                      C_CANDIDATEMAX, activity);
    }

private:
    std::array<int, C_CANDIDATEMAX + 1> items_ = {};
    int count_ = 0;
    bool overflowReported_ = false;
};

bool DayNrAllows(const ActivityRecord& act) {
    // A limit of 0 leaves that end open: DayMin 3 with DayMax 0 allows day 3 and every later one.
    return (act.DayMin == 0 || DayNr >= act.DayMin) && (act.DayMax == 0 || DayNr <= act.DayMax);
}

bool DateAllows(const ActivityRecord& act) {
    // tm_mon counts months from 0, hence the 1 added to it.
    return InDateWindow(act.FromDay, act.FromMonth, act.ToDay, act.ToMonth, NowTm.tm_mday, NowTm.tm_mon + 1);
}

// The tests every choice shares: enabled, in period, the owner's, and not the
// script the owner already runs.
bool OwnActivityAllowed(const ActivityRecord& act, int objnr) {
    // Object is indexed by the owner's number unchecked; NextActivity and StartEncounter verify it
    // before they collect.
    return act.Enabled && !act.Disabled && ActivityPeriodAllows(act.PeriodMask) && act.Object == objnr &&
           Object[objnr].Script != act.Script[1];
}

bool ParticipantsActive(const ActivityRecord& act) {
    // An activity without participants passes, since the loop does not run.
    for (int k = 1; k <= act.PartMax && k <= C_PARTMAX; ++k)
        if (!ObjectActive(act.Participant[static_cast<size_t>(k)])) return false;
    return true;
}

// The count rule: a limited activity counts every time it becomes a candidate.
bool CountAllows(ActivityRecord& act) {
    if (act.CountMax == 0) return true;
    if (act.Count >= act.CountMax) return false;
    // With CountMax 2 the activity is listed twice and refused from the third time on, whether or
    // not it was drawn.
    ++act.Count;
    return true;
}

void AddIfAllowed(CandidateList& list, const char* routine, int i, bool allowed) {
    if (!allowed) return;
    // Tested before CountAllows, so an activity that finds no room in the list does not lose one
    // of its counts.
    if (list.Full()) {
        list.ReportOverflow(routine, i);
        return;
    }
    if (CountAllows(Activity[static_cast<size_t>(i)])) list.Add(i);
}

void CollectRoutineCandidates(CandidateList& list, int actindex, bool anyStepAnyDate) {
    const int objnr = Actor[actindex].Object;
    for (int i = 1; ValidActivity(i); ++i) {
        const ActivityRecord& act = Activity[static_cast<size_t>(i)];
        // The flag drops only the routine step and the date window; the day number, period,
        // participants and count limit still apply.
        const bool allowed = OwnActivityAllowed(act, objnr) &&
                             (anyStepAnyDate || act.RoutineStep == Actor[actindex].RoutineStep) && !act.Encounter &&
                             ParticipantsActive(act) && DayNrAllows(act) && (anyStepAnyDate || DateAllows(act));
        AddIfAllowed(list, "NextActivity", i, allowed);
    }
}

void CollectEncounterCandidates(CandidateList& list, int a, int b) {
    const int objnr = Actor[a].Object;
    for (int i = 1; ValidActivity(i); ++i) {
        const ActivityRecord& act = Activity[static_cast<size_t>(i)];
        // The first participant is the partner, and its object must belong to actor b for the
        // encounter to qualify.
        const int partner = act.PartMax != 0 ? act.Participant[1] : 0;
        const bool allowed = OwnActivityAllowed(act, objnr) && act.Encounter && act.PartMax != 0 &&
                             ObjectActive(partner) && Object[partner].Actor == b && DayNrAllows(act) && DateAllows(act);
        AddIfAllowed(list, "StartEncounter", i, allowed);
    }
}

// The participants of the owner's previous activity go back to what they did,
// including a partner still waiting in an encounter.
void ReleasePreviousActivity(int objnr) {
    // Still the old activity here, because StartActivity stores the new number only after this
    // call.
    const int previous = Object[objnr].Activity;
    if (!ValidActivity(previous)) return;
    const ActivityRecord& act = Activity[static_cast<size_t>(previous)];
    for (int k = 1; k <= act.PartMax && k <= C_PARTMAX; ++k) {
        const int p = act.Participant[static_cast<size_t>(k)];
        if (!ValidObjectNr(p)) continue;
        Object[p].Frozen = Object[p].Frozen2 = false;
        const int pa = Object[p].Actor;
        if (!ValidActorNr(pa)) continue;
        Actor[pa].MeetPartner = 0;
        Actor[pa].MeetCooldown = 0;
        RestartWalk(pa);
        if (DebugMode) LogPrintf(">>>>>>>>> UNFREEZE object=%d (%s)\n", p, NameOf(p));
    }
}

// Steps 6 to 10 of a choice: release, freeze, hand out scripts, start the
// owner's script with the duration.
void StartActivity(int objnr, int c, int duration) {
    // Has to come before the freezing: someone who takes part in both the old and the new activity
    // would otherwise be set free again.
    ReleasePreviousActivity(objnr);
    const ActivityRecord& act = Activity[static_cast<size_t>(c)];
    for (int k = 1; k <= act.PartMax && k <= C_PARTMAX; ++k) {
        const int p = act.Participant[static_cast<size_t>(k)];
        if (!ValidObjectNr(p)) continue;
        Object[p].Frozen = Object[p].Frozen2 = true;
        if (DebugMode) LogPrintf("Freeze object=%d (%s)\n", p, NameOf(p));
    }
    for (int k = 1; k <= act.ScriptMax && k <= C_SCRIPTPAIRMAX; ++k) {
        const int target = act.ScriptObject[static_cast<size_t>(k)];
        if (!ValidObjectNr(target)) continue;
        // Runs after the freezing, so a participant with a script of its own can move while the
        // others stay frozen.
        Object[target].Frozen = Object[target].Frozen2 = false;
        Object[target].Script = act.Script[static_cast<size_t>(k)];
    }
    Object[objnr].Activity = c;
    if (DebugMode)
        LogPrintf("i=%d, StartObjectScript(%d [%s],%d,%d)\n", c, objnr, NameOf(objnr), Object[objnr].Script, duration);
    // Starts the script the owner now holds, which is the new one when the owner is among the
    // script pairs. The other targets only had their script number set above.
    StartObjectScript(objnr, Object[objnr].Script, duration);
}

int ActivityDuration(const ActivityRecord& act) {
    // With no base and no range the duration is 0 and no random number is drawn.
    if (act.DurationBase == 0 && act.DurationRange == 0) return 0;
    return Rnd(act.DurationRange) + act.DurationBase;
}

}  // namespace

int& RoutineCount(int actindex) {
    auto& counts = TheScripts.RoutineCounts;
    const size_t index = actindex < 0 ? 0 : static_cast<size_t>(actindex);
    // The table grows on demand, so a reference returned earlier may become invalid when a higher
    // index is asked for. Negative indexes share slot 0.
    if (counts.size() <= index) counts.resize(index + 1, 0);
    return counts[index];
}

void AdvanceRoutine(int actindex) {
    int& count = RoutineCount(actindex);
    int& step = Actor[actindex].RoutineStep;
    ++count;
    // A step set out of range by the placement table counts as the last one.
    const int length = step >= 0 && step <= C_ROUTINESTEPMAX ? StepLength[static_cast<size_t>(step)] : 0;
    // A step of length 2 stays for two calls, and the third moves on and resets the count. After
    // C_ROUTINESTEPMAX the routine returns to step 0.
    if (count > length) {
        step = step >= C_ROUTINESTEPMAX || step < 0 ? 0 : step + 1;
        count = 0;
    }
}

void ClearRoutineCounts() {
    TheScripts.RoutineCounts.clear();
}

bool ActivityPeriodAllows(int periodMask) {
    // Only the lowest six bits take part. Mask 5 passes when TimeMask is 4 and fails when it is 2;
    // mask 0 fails at any time.
    return (periodMask & TimeMask & 63) != 0;
}

int DoingVariableOf(int actindex) {
    switch (actindex) {
        case 1:
            return kDoingVar;
        case 3:
            return kDroneDoingVar;
        case 4:
            return kGrampaDoingVar;
        case 5:
            return kDalmoDoingVar;
        default:
            // 0 means the character has no such variable, and NextActivity then sets no text.
            return 0;
    }
}

void NextActivity(int actindex) {
    if (!ValidActorNr(actindex) || !ValidObjectNr(Actor[actindex].Object)) return;
    const int objnr = Actor[actindex].Object;
    Trace("NextActivity() START");
    // Counts this choice towards the step before collecting, so the candidates already belong to
    // the new step if it changes.
    AdvanceRoutine(actindex);

    CandidateList list;
    CollectRoutineCandidates(list, actindex, false);
    // The second pass runs only when the first listed nothing, so no activity has its count raised
    // twice in one choice.
    if (list.Count() == 0) CollectRoutineCandidates(list, actindex, true);

    if (list.Count() != 0) {
        const int c = list[Rnd(list.Count())];
        const ActivityRecord& act = Activity[static_cast<size_t>(c)];
        StartActivity(objnr, c, ActivityDuration(act));
        if (const int var = DoingVariableOf(actindex)) SetVariableText(var, act.DoingText);
    }
    // Done even when no activity was found, in which case the owner keeps its script and activity.
    Actor[actindex].MeetPartner = 0;
    Object[objnr].ScriptState = 0;
    Trace("NextActivity() END");
}

int StartEncounter(int a, int b) {
    if (!ValidActorNr(a) || !ValidObjectNr(Actor[a].Object)) return 0;
    const int objnr = Actor[a].Object;
    CandidateList list;
    CollectEncounterCandidates(list, a, b);
    // An encounter passes duration 0 and leaves the routine step and the doing text alone.
    if (list.Count() != 0) StartActivity(objnr, list[Rnd(list.Count())], 0);
    Object[objnr].ScriptState = 0;
    // The number of candidates doubles as the answer: 0 tells the caller that no encounter
    // started.
    return list.Count();
}

}  // namespace kelvo
