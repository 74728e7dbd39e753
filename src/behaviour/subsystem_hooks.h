// The calls scripts make into other subsystems: the scheduler's next activity,
// and (through the environment) the book reader, the computer terminal, the
// crystal hunt, the drone's service, effect particles and the carried light,
// and the substitution variables that scripts set.
#pragma once

#include "core/environment.h"

namespace kelvo {

// The scheduler chooses the character's next activity.
void NextActivity(int actindex);

}  // namespace kelvo
