#include "overlay/effects_hooks.h"

// Nothing of these is drawn yet: particles, rain and prints come with the
// effects, the crystals with the hunt, the computer screen and the book
// subtitles with their activities. The room's omni lights are drawn in
// render_omni_lights.cpp.
namespace kelvo {

void DrawEffectParticles() {}
void DrawRain() {}
void DrawFootprints() {}
void DrawWetPrints() {}
void DrawWaterEffects(int) {}
void DrawSpriteEffect(int, float, float, float, int, bool, int, int, int) {}
void ClearScreenEffects() {}

void DrawCrystals() {}
void DrawComputer() {}
void DrawBookSubtitles() {}
void DrawHuntScore() {}

}  // namespace kelvo
