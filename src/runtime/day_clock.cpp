#include "runtime/day_clock.h"

// The phase table, colour stages and time-zone rule arrive with the clock work.
namespace kelvo {

void LoadDataVal() {}
void InitTime() {}
void InitTimeRGB() {}
void ColorStageStep() {}
void InitModelColors() {}

const char* PhaseMaterialFile(int phase) {
    static const char* const kFiles[] = {"morning.mad", "day.mad", "sunset.mad", "night.mad"};
    return phase >= 1 && phase <= 4 ? kFiles[phase - 1] : "";
}

}  // namespace kelvo
