// Ambient effects that run every frame: faces, particles, light easing,
// water fades and decoration lights.
#pragma once

namespace kelvo {

void FaceAnimationStep();
void EffectParticlesStep();
void RoomLightEasingStep();
void WaterFadeStep();
void DecorationLightStep();
// Game variable 10: decoration lights on.
bool DecorationLightsOn();

}  // namespace kelvo
