// Picking the next line of a speech group.
#pragma once
#include <functional>

namespace kelvo {

// The next item of the group by its `Mode` (0 random, never the current item
// again when there are several; 1 in order and stay on the last; 2 in order and
// start again), stored as the group's `Current`. Returns the speech line number
// of that item, or 0 for an unknown or empty group. `rnd(n)` gives 1..n; by
// default the program's random generator is used.
int PickSpeech(int group, const std::function<int(int)>& rnd = {});

}  // namespace kelvo
