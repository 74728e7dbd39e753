// Scene triggers: floor areas of the current room that start scenes when the
// followed character enters, stays in or leaves them.
#pragma once

#include "behaviour/script_state.h"

namespace kelvo {

// Once per frame, for the followed character against the room's triggers.
void CheckSceneTriggers();
// Whether (x, y, z) with body height h is inside trigger t (active, height
// test, quad or circle).
bool InsideSceneTrigger(int t, float x, float y, float z, float h);

}  // namespace kelvo
