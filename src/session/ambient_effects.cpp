#include "session/ambient_effects.h"

// The ambient effects arrive with the effects work.
namespace kelvo {

void FaceAnimationStep() {}
void EffectParticlesStep() {}
void RoomLightEasingStep() {}
void WaterFadeStep() {}
void DecorationLightStep() {}
bool DecorationLightsOn() {
    return false;
}

}  // namespace kelvo
