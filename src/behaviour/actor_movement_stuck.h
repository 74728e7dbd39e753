// Getting unstuck: an actor that makes no progress is put back to the last
// position where it stood inside an area, and after two such resets on the
// end of its current segment.
#pragma once
#include <array>

#include "behaviour/path_finding.h"

namespace kelvo {

inline constexpr int kStuckWindowFrames = 30;
inline constexpr int kStuckResetBelow = 10;  // resets happen while the window has fewer frames left

// A walker can also be held without standing still: sliding to and fro along
// a wall that lies between it and a waypoint near the wall, or pushed round
// and back by another actor. Each frame moves it, so the stand-still test
// never fires. A walker that has not come closer to the end of its segment for
// this many frames is treated as standing still.
inline constexpr int kNoProgressFrames = 60;
inline constexpr float kProgressStep = 1.0f;  // closer by this much counts as progress

struct ProgressWatch {
    float best = 0.0f;  // closest to the segment end so far
    int frames = 0;     // walking frames since the walker last came closer
};

// Runs when the step left X and Z exactly as they were.
void CheckStuck(int actindex);
// A new segment was loaded: progress is measured from here.
void StartProgressWatch(int actindex);
// After the step: true when the walker has gone kNoProgressFrames frames
// without coming closer to the segment end.
bool NoProgress(int actindex);
// Every walking frame: the stuck window runs down.
void CountDownStuckWindow(int actindex);

}  // namespace kelvo
