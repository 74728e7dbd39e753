#include "overlay/effects_hooks.h"

// Nothing of these is drawn yet: particles, rain, lights and prints come with
// the effects, the crystals with the hunt, the computer screen and the book
// subtitles with their activities.
namespace kelvo {

void DrawEffectParticles() {}
void DrawRain() {}
void DrawOmniLights() {}
void DrawFootprints() {}
void DrawWetPrints() {}
void DrawWaterEffects(int) {}

void DrawCrystals() {}
void DrawComputer() {}
void DrawBookSubtitles() {}
void DrawHuntScore() {}

}  // namespace kelvo
