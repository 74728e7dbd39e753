// Materials that animate on their own: the garden sprinkler's water fades in
// and out over four frames, and the porch's decoration lights drift through
// red, green, blue and yellow.
#pragma once

namespace kelvo {

// The sprinkler's water object fades in (becoming active) or out (its
// `Active` is cleared at the end).
void StartWaterFade(int objnr, bool visible);
// Once per frame with a logic tick.
void WaterFadeStep();
// Once per frame with a logic tick while the decoration lights are on.
void DecorationLightStep();
// Game variable 10 switches the decoration lights on.
bool DecorationLightsOn();

}  // namespace kelvo
