// The activity scheduler: whenever a character needs something new to do it
// picks one of its Activity records by routine step, period, date and counts,
// hands out the activity's scripts, freezes its participants and starts the
// owner's script with the activity's duration. Encounters are activities two
// characters start together when they meet while walking.
#pragma once
#include <array>

namespace kelvo {

// Requests a character is served at each routine step before it moves on.
inline constexpr int C_ROUTINESTEPMAX = 6;
inline constexpr std::array<int, C_ROUTINESTEPMAX + 1> StepLength = {2, 5, 5, 5, 5, 10, 0};

// The candidate list of one choice; further candidates are not considered.
inline constexpr int C_CANDIDATEMAX = 255;

// Substitution variables that carry what a character is doing.
inline constexpr int kDoingVar = 9;         // "_DOING", actor 1
inline constexpr int kDroneDoingVar = 6;    // "_DRONEDOING", actor 3
inline constexpr int kGrampaDoingVar = 29;  // "_GRAMPADOING", actor 4
inline constexpr int kDalmoDoingVar = 16;   // "_DALMODOING", actor 5

// Activities requested at the actor's current routine step (not saved).
int& RoutineCount(int actindex);
// Moves the actor's routine on by one request: after StepLength[step] further
// requests at a step the next step begins (6 wraps to 0).
void AdvanceRoutine(int actindex);
// Every routine count back to 0 (start-up).
void ClearRoutineCounts();

// The period test of an activity: it runs only in the periods its mask names.
bool ActivityPeriodAllows(int periodMask);

// The doing variable of an actor slot, or 0 for slots without one.
int DoingVariableOf(int actindex);

// NextActivity(actindex) is declared with the other hooks (subsystem_hooks.h)
// and StartEncounter(a, b) with the encounters (actor_movement_encounters.h).

}  // namespace kelvo
