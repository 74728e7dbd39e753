// The fog takes the colour of the time of day: warm at sunrise, as the camera
// set-up has it by day, orange at sunset, deep blue at night, and greyer
// while it rains.
#pragma once
#include <array>

namespace kelvo {

// The fog colour of a camera set-up's fog (r, g, b) in day phase `phase`
// (1 sunrise, 2 day, 3 sunset, 4 night).
std::array<float, 3> DayFogColour(float r, float g, float b, int phase, bool raining);

}  // namespace kelvo
