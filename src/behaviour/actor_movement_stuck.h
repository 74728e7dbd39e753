// Getting unstuck: an actor that makes no progress is put back to the last
// position where it stood inside an area, and after two such resets on the
// end of its current segment.
#pragma once
#include <array>

#include "behaviour/path_finding.h"

namespace kelvo {

inline constexpr int kStuckWindowFrames = 30;
inline constexpr int kStuckResetBelow = 10;  // resets happen while the window has fewer frames left

// Recoveries (resets and jumps) per actor slot since the start, for the
// headless runner's summary.
inline std::array<int, C_WALKACTORS> StuckRecoveries = {};

// Runs when the step left X and Z exactly as they were.
void CheckStuck(int actindex);
// Every walking frame: the stuck window runs down.
void CountDownStuckWindow(int actindex);

}  // namespace kelvo
