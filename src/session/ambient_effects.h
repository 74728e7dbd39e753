// Ambient effects that run every frame: faces, particles, light easing,
// water fades and decoration lights (their rules are the behaviour layer's,
// behaviour/ambient_materials.h, effect_particles.h and light_easing.h).
#pragma once

#include "behaviour/ambient_materials.h"

namespace kelvo {

void FaceAnimationStep();
void EffectParticlesStep();
void RoomLightEasingStep();

}  // namespace kelvo
