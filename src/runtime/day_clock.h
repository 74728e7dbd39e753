// The calendar clock and the four day phases.
#pragma once

namespace kelvo {

inline int DayPhase = 2;  // 1 sunrise, 2 day, 3 sunset, 4 night
inline int TimeMask = 0;
inline int DayNr = 0;
inline int HoursAway = 0;

void LoadDataVal();
void InitTime();
void InitTimeRGB();
void ColorStageStep();
void InitModelColors();
// "morning.mad", "day.mad", "sunset.mad" or "night.mad".
const char* PhaseMaterialFile(int phase);

}  // namespace kelvo

#include <ctime>

namespace kelvo {

// Calendar times of this session's start, the last orderly end and the first run ever.
inline std::time_t StartTime = 0;
inline std::time_t LastQuitTime = 0;
inline std::time_t FirstRunTime = 0;

}  // namespace kelvo
