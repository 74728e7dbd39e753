/*
 * Passes the per-frame particle and light-easing steps straight on to the behaviour layer's own
 * step functions.
 */
#include "session/ambient_effects.h"

#include "behaviour/ambient_materials.h"
#include "behaviour/effect_particles.h"
#include "behaviour/light_easing.h"

namespace kelvo {

void FaceAnimationStep() {}

void EffectParticlesStep() {
    EffectStep();
}

void RoomLightEasingStep() {
    LightEaseStep();
}

}  // namespace kelvo
