// The calendar clock and the four day phases: the world's time zone, the first
// run and the last session end, the day number, the hours the user was away,
// the time-of-day mask of the scheduler, the phase table read from "data.val"
// and the slow colour stages of objects (see docs/clock.md).
#pragma once
#include <array>
#include <ctime>

#include "core/session.h"

namespace kelvo {

// The clock's part of the session, under the names the code uses.
inline auto& DayPhase = TheSession.Clock.DayPhase;  // 1 sunrise, 2 day, 3 sunset, 4 night
inline auto& TimeMask = TheSession.Clock.TimeMask;
inline auto& DayNr = TheSession.Clock.DayNr;
inline auto& HoursAway = TheSession.Clock.HoursAway;
// Calendar times of this session's start, the last orderly end and the first run ever.
inline auto& StartTime = TheSession.Clock.StartTime;
inline auto& LastQuitTime = TheSession.Clock.LastQuitTime;
inline auto& FirstRunTime = TheSession.Clock.FirstRunTime;
// The local (Pacific) time last computed by InitTime or RefreshClock.
inline auto& NowTm = TheSession.Clock.NowTm;
inline auto& WeatherSeed = TheSession.Clock.WeatherSeed;
// The phase whose material file was loaded last; 0 before the first refresh.
inline auto& AppliedDayPhase = TheSession.Clock.AppliedDayPhase;

inline constexpr int PHASE_SUNRISE = 1;
inline constexpr int PHASE_DAY = 2;
inline constexpr int PHASE_SUNSET = 3;
inline constexpr int PHASE_NIGHT = 4;

// One row of the phase table: the hours [Start, End) and the light colour.
// The night's End is the hour after midnight at which it ends.
struct DayPhaseEntry {
    int Start = 0;
    int End = 0;
    float R = 0.0f;
    float G = 0.0f;
    float B = 0.0f;
};
inline std::array<DayPhaseEntry, 5> DayPhaseTable = {};  // 1..4 by phase; all zero without "data.val"

// The fixed colour table of the colour stages: a model's colour factors in
// each stage and the minutes an object stays there.
struct ColorStage {
    float R;
    float G;
    float B;
    int Minutes;
};
inline constexpr int C_COLORSTAGEMAX = 7;
inline constexpr std::array<ColorStage, C_COLORSTAGEMAX + 1> ColorStageTable = {{
    {0.6f, 1.5f, 1.0f, 20},
    {1.0f, 1.0f, 1.0f, 20},
    {1.1f, 0.8f, 1.0f, 20},
    {1.05f, 0.9f, 1.0f, 20},
    {1.15f, 0.6f, 0.9f, 20},
    {1.2f, 0.4f, 0.8f, 20},
    {1.3f, 0.3f, 0.7f, 20},
    {1.4f, 0.2f, 0.6f, 20},
}};

// Reads the phase table from "data.val" (through the first bank when banks are
// in use). Every value starts at 0 and stays 0 when the file or its key is missing.
void LoadDataVal();
// Applies one line of "data.val" to the phase table; lines without a known key are ignored.
void ApplyDataValLine(const char* line);

// Start-up: puts the world's time zone into TZ, takes StartTime and NowTm,
// stamps the colour-stage objects on a first run, and computes DayNr,
// HoursAway and TimeMask.
void InitTime();

// Whole days from FirstRunTime to `now` (DayNr) and whole hours from
// LastQuitTime to `now` (HoursAway); 0 when the clock stands before them,
// as after it was set back, so that no event or activity sees a negative count.
int DaysSinceFirstRun(std::time_t now);
int HoursSinceLastQuit(std::time_t now);

// Day phase (1..4) and time-of-day mask of a local time, by its hour.
int PhaseOf(const std::tm& tm);
int TimeMaskOf(const std::tm& tm);

// The clock's share of the ten-minute refresh: recomputes NowTm, TimeMask and
// DayPhase. Returns true when DayPhase differs from AppliedDayPhase, which
// then takes the new phase: the caller loads the phase's material file.
bool RefreshClock();

// The light colour of a phase from the phase table; white for a phase outside 1..4.
struct LightColor {
    float R;
    float G;
    float B;
};
LightColor PhaseLightColor(int phase);

// Start-up catch-up of the colour stages: every object with `ColorMode` 1
// advances as many stages as the minutes since its stamp pay for.
void InitTimeRGB();
// The ten-minute colour-stage update: at most one stage per object.
void StageStep();
// The main loop's name for StageStep.
inline void ColorStageStep() {
    StageStep();
}

// Start-up colour of every model with a colour material: the fixed colour
// table entry `ColorIndex` of its owner when the owner's `ColorMode` is 1,
// else its own R, G, B.
void InitModelColors();

// "morning.mad", "sunset.mad" or "night.mad" for phases 1, 3 and 4, "day.mad" for any other.
const char* PhaseMaterialFile(int phase);

}  // namespace kelvo
