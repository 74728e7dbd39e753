// The clock update run at start-up and every ten minutes: the time variables,
// the time-of-day mask, the day phase and the rain, and on every third call
// the half-hourly refresh (counts, day number, quit scenes, run-time events
// and the characters that appeared or left).
#pragma once
#include <array>

namespace kelvo {

// Substitution variables the clock fills.
inline constexpr int kDayVar = 19;    // "_DAY"
inline constexpr int kMonthVar = 20;  // "_MONTH"
inline constexpr int kYearVar = 21;   // "_YEAR"
inline constexpr int kTimeVar = 22;   // "_TIME"
inline constexpr int kDateVar = 23;   // "_DATE"
inline constexpr int kAgeVar = 34;    // "_AGE"

// The actors whose object was active at the last refresh.
inline constexpr int C_ACTIVEBEFOREMAX = 25;
struct ActiveActorList {
    std::array<int, C_ACTIVEBEFOREMAX + 1> Actor = {};  // 1..Count
    int Count = 0;
    bool Holds(int actindex) const;
};

// The ten-minute refresh of the time variables: calls of UpdateTimeVariables
// since the last refresh, and the actors whose object was active then.
struct TimeRefreshState {
    int RefreshCount = 0;
    ActiveActorList ActiveBefore;
};
inline TimeRefreshState TheTimeRefresh;
inline auto& RefreshCount = TheTimeRefresh.RefreshCount;
inline auto& ActiveBefore = TheTimeRefresh.ActiveBefore;

// The day, month, year, time and date variables from the island clock's NowTm.
void SetTimeVariables();

// UpdateTimeVariables() is declared in behaviour.h.

// Every third call of the clock update.
void HalfHourRefresh();
// The refresh's clean-up after characters and objects left: their object
// scripts stop, and the view goes back to the main character.
void AdjustForNewActors();
// "_AGE": 18 on the first day, one more every 300 days.
int AgeOfDay(int dayNr);

// Back to the start of a run: no refresh counted, no actors remembered.
void ClearRefreshState();

}  // namespace kelvo
