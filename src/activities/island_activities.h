// The activities the island offers: the book reader, the computer terminal and
// the crystal hunt behind the ActivityService the lower layers call
// (core/activities.h). InstallActivities puts it into the environment; the
// start-up wiring (session/layer_hooks.cpp) does it, and so do tests that run
// the activities through the same calls as the program.
#pragma once

namespace kelvo {

void InstallActivities();

}  // namespace kelvo
